#pragma once

namespace lagoon {

/// Hears from the map chooser.
class ChangeBackgroundDelegate {
public:
    virtual ~ChangeBackgroundDelegate() = default;

    virtual void changeBackgroundDidOpen() = 0;
    /// The player has chosen a map, which may be the one in use. The chooser is closing.
    virtual void changeBackgroundBeginChangeWithType(int map) = 0;
};

}  // namespace lagoon
