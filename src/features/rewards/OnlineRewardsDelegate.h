#pragma once

namespace lagoon {

/// Hears when the wait for the next online reward is over.
class OnlineRewardsDelegate {
public:
    virtual void timeisOver() {}

protected:
    ~OnlineRewardsDelegate() = default;
};

}  // namespace lagoon
