/*
 * Lays digits over a disc that widens with them, and measures again at each update.
 */
#include "foundation/widgets/KvBadgeNumber.h"

#include "foundation/helper/GameHelper.h"

namespace lagoon {

KvBadgeNumber::KvBadgeNumber(int count) {
    pill_ = addChild(make<NineSlice>("notice.png"), 1);
    // Only the middle two points of the disc stretch.
    const float end = pill_->pictureSize().width / 2 - 1;
    pill_->setInsets({.left = end, .right = end});

    digits_ = addChild(GameHelper::createAtlasLabel("", "number.png", 14, 18, '0'), 2);
    digits_->setAnchor(anchor::kCenter);
    updateBadgeNumber(count);
}

void KvBadgeNumber::updateBadgeNumber(int count) {
    // Set before measuring, because the pill's width comes from the digits' bounding box.
    digits_->setText(StringFromIntValue(count));
    const Size disc = pill_->pictureSize();
    // With a disc 30 wide, digits of 10 leave it at 30 and digits of 28 make it 43.
    pill_->setContentSize(
        {std::max(disc.width, digits_->boundingBox().size.width + disc.width / 2), disc.height});
}

}  // namespace lagoon
