/*
 * Keeps the icons of the last two prizes in a queue, oldest first, and shows them in two fixed
 * spots. A caller asks nextSpot where to send an icon and then hands it over, in that order.
 */
#include "features/lottery/ReceivedStrip.h"

#include <algorithm>
#include <array>

#include "features/lottery/AwardIcon.h"
#include "features/lottery/LotteryScenery.h"
#include "features/lottery/LuckyBoxCloseInfo.h"
#include "features/rewards/Trimmings.h"
#include "foundation/helper/GameHelper.h"
#include "foundation/helper/NodeShorthands.h"
#include "foundation/text/ValueText.h"

namespace lagoon {
namespace {

// The older prize is the lower one.
constexpr std::array<Vec2, 2> kSpots{{{863, 398}, {863, 296}}};
constexpr Size kStripSize{71, 156};
constexpr float kShiftSeconds = 0.2f;

}  // namespace

ReceivedStrip::ReceivedStrip(const Array& history) {
    addChild(makeVelvetFrame("box_redbg2.png", kStripSize), GameHelper::myPos(863, 357));
    addLabelTTF(GameHelper::getStringByKey("lucky_draw_title_received_short"), 863, 228, "Arial", 11,
                {255, 251, 183}, *this);
    for (Vec2 spot : kSpots) addChild(Sprite::create("box_k7.png"), onCanvas(spot));

    // Begins at the last two entries: a history of 5 shows entries 3 and 4, a history of 1 just
    // entry 0.
    for (int i = std::max<int>(0, history.size() - std::ssize(kSpots)); i < history.size(); ++i) {
        const auto icon = generateAwardIcon(IntValueFromString(history[i][kRewardedItemCode]),
                                            IntValueFromString(history[i][kRewardedItemCount]));
        icons_.push_back(addChild(icon, nextSpot()));
    }
}

// A full strip also gives the upper spot, since its present holder slides down when the new icon
// is added.
Vec2 ReceivedStrip::nextSpot() const { return onCanvas(icons_.empty() ? kSpots.front() : kSpots.back()); }

void ReceivedStrip::addRewardedHistory(Ref<Node> icon) {
    icons_.push_back(addChild(std::move(icon)));
    if (icons_.size() <= kSpots.size()) return;

    GameHelper::setOpacityRecursive(icons_.front().get(), 0, kShiftSeconds);
    icons_.front()->run(sequence(scaleTo(kShiftSeconds, 0), removeSelf()));
    // The fading icon remains a child until removeSelf, so the queue can let go of it now.
    icons_.pop_front();
    icons_.front()->run(moveTo(kShiftSeconds, onCanvas(kSpots.front())));
}

}  // namespace lagoon
