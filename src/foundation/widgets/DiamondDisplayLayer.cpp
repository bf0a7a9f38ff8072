/*
 * Builds a small backdrop from two pictures, puts a rolling number on it and keeps that number
 * current through a notification. A notice only hands the label its new target, and KvAnimateLabel
 * does the counting.
 */
#include "foundation/widgets/DiamondDisplayLayer.h"

#include "data/DataManager.h"
#include "foundation/codes/Notifications.h"
#include "foundation/helper/GameHelper.h"
#include "foundation/widgets/KvAnimateLabel.h"

namespace lagoon {

DiamondDisplayLayer::DiamondDisplayLayer(int diamonds) {
    const auto fromCenter = [](Vec2 offset) {
        return GameHelper::caculatePosition2(GameHelper::getCenter(), offset);
    };
    addChild(Sprite::create("diamond_l_bg.png"), fromCenter({-389, 263}));
    addChild(Sprite::create("diamond_l.png"), fromCenter({-390, 282}));

    auto digits = GameHelper::createAtlasLabel(StringFromIntValue(diamonds), "diamonds.png", 24, 30, '/');
    const auto counter =
        addChild(KvAnimateLabel::createAnimateWithLabelAtlas(digits), fromCenter({-389, 240}));
    // A notice may carry the new amount as an integer or as text. One without a value makes the
    // label roll to the balance that DataManager holds.
    observe(notice::kDiamondDidChange, [counter](const Value& amount) {
        const long balance = DataManager::sharedManager().getUserDiamonds();
        counter->setValue(StringFromIntValue(amount.isNone() ? balance : IntValueFromString(amount)));
    });
}

}  // namespace lagoon
