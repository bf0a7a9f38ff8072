#pragma once

namespace lagoon {

/// A seller whose buttons may be switched off while a purchase is under way.
class BuyOptiosDelegate {
public:
    virtual void changeBtnStatus(bool enabled) = 0;

protected:
    ~BuyOptiosDelegate() = default;
};

}  // namespace lagoon
