/*
 * Turns the stored record of a lucky box into a chest that can be tapped. The constructor copies
 * the fields out once, getBoxMenu wraps them in an animated menu, and ofMenu finds the box again
 * from that menu.
 */
#include "features/lottery/LuckyDrawBox.h"

#include "foundation/helper/GameHelper.h"
#include "foundation/text/ValueText.h"

namespace lagoon {
namespace {

// After every menu and pop-up, but before the battle takes the tap for a shot.
constexpr int kTouchPriority = -126;
constexpr int kFrames = 8;
constexpr float kFrameSeconds = 0.1f;

}  // namespace

LuckyDrawBox::LuckyDrawBox(const Dictionary& record, LuckyDrawBoxProtocol* protocol)
    : uniqueCode(IntValueFromString(record["unique_code"])),
      type(IntValueFromString(record["type"])),
      boxType(static_cast<LuckBoxType>(IntValueFromString(record["boxType"]))),
      drawCount(IntValueFromString(record["draw_count"])),
      drawRound(IntValueFromString(record["draw_round"])),
      vipUsed(BoolValueFromString(record["is_vip_used"])),
      currentItems(record["current_items"].isArray() ? record["current_items"].array() : Array()),
      protocol_(protocol) {}

Ref<LuckyDrawBox> LuckyDrawBox::create(const Dictionary& record, LuckyDrawBoxProtocol* protocol) {
    return make<LuckyDrawBox>(record, protocol);
}

Ref<Menu> LuckyDrawBox::getBoxMenu() {
    // The handler holds a bare `this`, which stays valid because the menu keeps the box alive
    // through userObject.
    const auto chest = MenuItem::create("goldfloat_1.png", "goldfloat_1.png", [this](MenuItem& item) {
        if (protocol_) protocol_->luckyBoxClicked(item);
    });
    chest->normalImage()->run(GameHelper::frameAction("goldfloat_", kFrames, kFrameSeconds, 0));

    auto menu = Menu::create({chest});
    menu->setPosition(GameHelper::getCenter());
    menu->setTag(uniqueCode);
    menu->setTouchPriority(kTouchPriority);
    // Needs a box that is already owned by a Ref, as create makes it. ofMenu asks for exactly this
    // pointer type.
    menu->userObject = shared_from_this();
    return menu;
}

Ref<LuckyDrawBox> LuckyDrawBox::ofMenu(const Node& menu) {
    // The pointer form of any_cast gives null for a node that carries something else, instead of
    // throwing.
    const auto* box = std::any_cast<Ref<LuckyDrawBox>>(&menu.userObject);
    return box ? *box : nullptr;
}

}  // namespace lagoon
