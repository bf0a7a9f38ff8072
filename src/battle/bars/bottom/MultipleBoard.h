#pragma once

#include "foundation/Prelude.h"

namespace lagoon {

/// The button that shows and sets the multiple. Each tap raises it, and from the highest that the player's
/// level allows it returns to 1.
class MultipleBoard : public MenuItem {
public:
    static constexpr std::string_view kPicture = "magnification_bg.png";

    /// `home` is its place on the bar, behind which it can hide. Its hints go onto the bar too.
    MultipleBoard(Node& bar, Vec2 home);

    /// Writes a multiple on a plate of this board's size, in place of any that was there.
    static void letter(Node& plate, int multiple);

    /// Also makes it the player's multiple.
    void setMultiple(int multiple);
    void setHidden(bool hidden);

private:
    void step();
    void explainNextMultiple();

    Node& bar_;
    Vec2 home_;
    std::size_t index_ = 0;
    WeakRef<Node> hint_;
};

}  // namespace lagoon
