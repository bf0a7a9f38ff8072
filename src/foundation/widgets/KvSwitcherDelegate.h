#pragma once

namespace lagoon {

class KvSwitcher;

/// Hears when a switch is thrown.
class KvSwitcherDelegate {
public:
    virtual ~KvSwitcherDelegate() = default;

    virtual void switcherDidChange(KvSwitcher& switcher) = 0;
};

}  // namespace lagoon
