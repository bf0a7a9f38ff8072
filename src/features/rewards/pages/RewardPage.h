#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/ui/ScrollView.h"
#include "features/rewards/ActivityInfo.h"
#include "foundation/Prelude.h"

namespace lagoon {

/// The right side of the reward panel, laid out in screen points. A page shows things as they stood when it
/// was made and changes nothing itself: its buttons call back, and the panel replaces it afterwards.
class RewardPage : public Node {
public:
    using EntryHandler = std::function<void(const ActivityEntry&)>;

    /// Buttons that were made disabled stay so.
    void setButtonsEnabled(bool enabled);

protected:
    static constexpr Color kInk{98, 44, 13};
    static constexpr Color kGold{255, 240, 0};
    static constexpr float kRowWidth = 336;

    /// The part of the board that a page may fill.
    static Rect area();

    /// A list that fills the page, scrolled to its top.
    Ref<ScrollView> addList(float contentHeight);
    /// A button that leaves drags to the list under it, and is dead where it has scrolled off the page.
    Ref<MenuItem> addActionButton(Node& parent, Ref<MenuItem> button, Vec2 position, bool enabled = true);

    static Ref<MenuItem> receiveButton(std::string_view captionKey, MenuItem::Handler handler);
    /// A yellow button of any width.
    static Ref<MenuItem> wideButton(float width, MenuItem::Handler handler);
    static Ref<NineSlice> parchment(Size size);

private:
    std::vector<Ref<MenuItem>> actionButtons_;
};

}  // namespace lagoon
