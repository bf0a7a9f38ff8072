/*
 * Draws a cannon in three stages: the bare picture, the picture on a small frame, and the shelf
 * card with name and buttons. Each stage builds on the one before, and the card lays a menu over
 * the frame for the info button and the tap on the cannon. addRibbon and addBuyButton both draw at
 * kFootPoint, so a card has room for one of them.
 */
#include "economy/weapons/WeaponCard.h"

#include "economy/ui/PanelParts.h"
#include "economy/weapons/WeaponForSale.h"
#include "economy/weapons/WeaponSystemController.h"
#include "foundation/widgets/GrayImage.h"
#include "foundation/widgets/MyMenu.h"

namespace lagoon {

using namespace panel;

namespace {

constexpr Size kCardSize{50, 60};
constexpr Vec2 kNamePoint{kCardSize.width / 2, -10};
constexpr Vec2 kFootPoint{kCardSize.width / 2, -31};
// What a card may use of its place on the shelf.
constexpr float kWidest = 64;

}  // namespace

Ref<Sprite> cannonPicture(WeaponCode code, int level) {
    const std::string name = WeaponSystemController::getWeaponImageName(code);
    // An empty sprite instead of none lets callers add the result without a check.
    if (name.empty()) return Sprite::create();
    auto picture = Sprite::create(name);
    if (code != WeaponCode::Basic) {
        const auto digits =
            GameHelper::createAtlasLabel(std::to_string(level), "cannon_number.png", 17, 22, '0');
        // Both the anchor and the offset from the centre depend on the cannon, so a new cannon
        // needs fitting values in GameHelper for its digits to sit well.
        digits->setAnchor(GameHelper::getCannonAnchor(code));
        picture->addChild(digits, picture->center() + GameHelper::getNumOffset(code));
    }
    return picture;
}

Ref<Node> framedCannon(WeaponCode code, int level) {
    auto card = NineSlice::create("11.png", Insets::all(5), kCardSize);
    // The picture gets at most 50 by 56, which leaves 2 free above and below on the 60-high card.
    card->addChild(cannonPicture(code, level), card->center())
        ->shrinkToFit(kCardSize.width, kCardSize.height - 4);
    return card;
}

WeaponCard::WeaponCard(WeaponCode code, const Rect& touchArea, MenuItem::Handler onTap,
                       MenuItem::Handler onInfo) {
    setContentSize(kCardSize);
    setAnchor(anchor::kTopLeft);
    addChild(framedCannon(code, GameHelper::getCannonLevel(code)), center());
    addText(*this, WeaponForSale{static_cast<int>(code)}.name(),
            {.size = 10, .color = {210, 152, 85}, .bold = true}, kNamePoint)
        ->shrinkToFit(kWidest);

    const auto menu = MyMenu::create();
    menu->setTouchRect(touchArea);
    // Kept as a member because addBuyButton later adds to the same menu, and with it shares the
    // touch area set above.
    menu_ = addChild(menu, Vec2{}, 1);
    menu_->addChild(roomyButton(Sprite::create("i.png"), Sprite::create("i_click.png"),
                                GrayImage::create("i.png"), 1.5f, std::move(onInfo)),
                    at(1, 1) - Vec2{4, 4});
    menu_->addChild(hotspot({45, 45}, std::move(onTap)), center() - Vec2{0, 10}, 0, static_cast<int>(code));
}

void WeaponCard::addRibbon(std::string_view text) {
    // The two end pieces sit 64 / 2 - 3 = 29 to either side of the foot point; the right one is
    // the same picture turned round.
    const Vec2 toEnd{kWidest / 2 - 3, 0};
    addPicture(*this, "versus_module5_3.png", kFootPoint - toEnd, 0.8f);
    addPicture(*this, "versus_module5_3.png", kFootPoint + toEnd, 0.8f)->setRotation(180);
    const auto plate = addPicture(*this, "versus_module5.png", kFootPoint, 0.4f);
    // Replaces the horizontal part of the 0.4 scale, so that the plate is 56 wide whatever the
    // width of its picture.
    plate->setScaleX((kWidest - 8) / plate->width());
    addText(*this, text, {.size = 9, .color = {255, 240, 0}, .bold = true}, kFootPoint)
        ->shrinkToFit(kWidest - 16);
}

void WeaponCard::addBuyButton(MenuItem::Handler onBuy) {
    const auto buy =
        captioned(button("versus_challenge_bg", std::move(onBuy)), text("buy_weapon"), {.bold = true});
    menu_->addChild(buy, kFootPoint)->shrinkToFit(kWidest, 26);
}

}  // namespace lagoon
