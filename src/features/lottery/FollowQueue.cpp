/*
 * Shows the next three prizes of a lottery and feeds them to its board one at a time. The
 * constructor fills the line, a drop takes the front icon out of `icons_`, and the display update
 * then slides the others along and appends a new one. Drop and update must alternate, because
 * `kSpots` has a place for just three icons.
 */
#include "features/lottery/FollowQueue.h"

#include <array>

#include "features/lottery/AwardIcon.h"
#include "features/lottery/Lottery.h"
#include "features/rewards/Trimmings.h"
#include "foundation/helper/GameHelper.h"

namespace lagoon {
namespace {

constexpr std::array<Vec2, 3> kSpots{{{580, 140}, {480, 140}, {380, 140}}};
constexpr float kMoveUpSeconds = 0.2f;

Action fadeAll(int opacity) {
    return call([opacity](Node& icon) { GameHelper::setOpacityRecursive(&icon, opacity, kMoveUpSeconds); });
}

}  // namespace

FollowQueue::FollowQueue(Lottery& lottery) : lottery_(lottery), nextIndex_(lottery.drawRound()) {
    chain_ = addChild(Sprite::create("box_tl_01.png"), GameHelper::myPos(555, 232), 1);
    // Each icon is created at the last spot and then moved, so the oldest ends at x 580 and drops
    // first.
    for (Vec2 spot : kSpots) updateFollowRewardItemData()->setPosition(onCanvas(spot));
}

Ref<Node> FollowQueue::updateFollowRewardItemData() {
    const RewardItem item = lottery_.followPrizeAt(nextIndex_);
    // The tag takes the index of the prize read above, and only then does the index advance.
    icons_.push_back(
        addChild(generateAwardIcon(item.code, item.count), onCanvas(kSpots.back()), 0, nextIndex_++));
    return icons_.back();
}

void FollowQueue::playDropFollowRewardItemAction(std::function<void(int)> landed) {
    const Ref<Node> icon = icons_.front();
    icons_.pop_front();
    icon->run(sequence(delay(0.2f), moveBy(0.1f, {0, -15}), spawn(moveBy(0.1f, {0, 25}), scaleTo(0.1f, 0.4f)),
                       fadeAll(0), moveBy(0.5f, {0, -100}),
                       call([landed = std::move(landed), index = icon->tag()] { landed(index); }),
                       removeSelf()));

    // A chain that is still moving is left to finish, so quick drops do not pile up animations.
    if (chain_->actionCount() == 0)
        chain_->run(GameHelper::frameActionByFormatName("box_tl_%02d.png", 18, 0.067f, 1));
}

void FollowQueue::updateFollowRewardItemDisplay(std::function<void()> done) {
    for (std::size_t i = 0; i < icons_.size(); ++i)
        icons_[i]->run(moveTo(kMoveUpSeconds, onCanvas(kSpots[i])));

    // Added after the loop, so the new icon grows in place at the last spot instead of sliding.
    const auto last = updateFollowRewardItemData();
    last->setScale(0);
    GameHelper::setOpacityRecursive(last.get(), 0, 0);
    last->run(sequence(fadeAll(kOpaque), scaleTo(kMoveUpSeconds, kAwardIconScale), call(std::move(done))));
}

}  // namespace lagoon
