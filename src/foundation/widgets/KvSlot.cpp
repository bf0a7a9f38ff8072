/*
 * Rolls a strip of pictures behind a window one cell in size and stops at a chosen one. The
 * constructor lays the strip out along one axis, start turns the wanted index and rounds into a
 * target cell and arms a timer after the delay, and scroll turns eased progress into an offset on
 * each tick. The strip is finite, so the offset wraps after each cycle.
 */
#include "foundation/widgets/KvSlot.h"

namespace lagoon {
namespace {

using Direction = KvSlot::Direction;

constexpr std::string_view kRollTimer = "scroll";

bool isValid(Direction direction) { return direction >= Direction::Up && direction <= Direction::Right; }
bool isVertical(Direction direction) { return direction == Direction::Up || direction == Direction::Down; }

}  // namespace

KvSlot::KvSlot(std::vector<Ref<Node>> pictures, Direction layout)
    : pictures_(std::move(pictures)), layout_(layout) {
    const Size cell = pictures_[itemCount() - 1]->contentSize();
    const bool vertical = isVertical(layout);
    step_ = vertical ? Vec2{0, cell.height} : Vec2{cell.width, 0};

    const auto axis = vertical ? ScrollView::Direction::Vertical : ScrollView::Direction::Horizontal;
    window_ = addChild(make<ScrollView>(cell, axis), -cell.center());
    window_->setTouchEnabled(false);
    const Vec2 cycle = step_ * static_cast<float>(itemCount());
    // Holds one cell more than a cycle: three items need four cells, so the window still has a
    // full picture at the end of a cycle.
    window_->container()->setContentSize({cell.width + cycle.x, cell.height + cycle.y});
    window_->setContentOffset({});
    // The picture at itemCount() lies one whole cycle from picture 0, so the wrap goes unseen only
    // if the two look alike.
    for (int index = 0; index <= itemCount(); ++index) {
        pictures_[index]->setAnchor(anchor::kCenter);
        window_->container()->addChild(pictures_[index],
                                       cell.center() + step_ * static_cast<float>(cellOf(index)));
    }
}

Ref<KvSlot> KvSlot::create(std::vector<Ref<Node>> pictures, Direction layout) {
    check(isValid(layout), "方向设定错误！");
    if (!check(pictures.size() >= 2, "显示内容不能为空！")) return nullptr;
    return make<KvSlot>(std::move(pictures), layout);
}

int KvSlot::cellOf(int index) const {
    // For Down and Left the strip is laid in reverse: with three items, picture 0 takes cell 3 and
    // picture 2 takes cell 1.
    return layout_ == Direction::Down || layout_ == Direction::Left ? itemCount() - index : index;
}

void KvSlot::start(int index, Direction roll, int rounds, float duration, float delaySeconds) {
    if (check(isValid(roll), "滚动方向参数错误"))
        check(isVertical(roll) == isVertical(layout_), "滚动方向参数不一致！");

    const int count = itemCount();
    // The index is folded into range first, so with three items -1 becomes 2. In an Up layout with
    // two rounds the target is then cell 2 + 2 * 3 = 8.
    targetCell_ = cellOf((index % count + count) % count) + std::max(rounds, 0) * count;
    easing_.emplace(std::max(duration, 0.0f), KvEaseController::Type::InOut);
    // Drops both a roll under way and one still waiting out its delay, so that an earlier start
    // cannot interfere.
    unschedule(kRollTimer);
    stopAllActions();
    run(sequence(delay(std::max(delaySeconds, 0.0f)),
                 call([this] { schedule(kRollTimer, 0, [this](float seconds) { scroll(seconds); }); })));
}

void KvSlot::scroll(float seconds) {
    const float progress = easing_->update(seconds);
    // A target of 8 with three items ends at 2 cells, which is the wanted picture after two full
    // cycles.
    const float cells =
        std::fmod(static_cast<float>(targetCell_) * progress, static_cast<float>(itemCount()));
    // Negative, because the container has to move back for a later cell to come into the window.
    window_->setContentOffset(step_ * -cells);
    if (progress >= 1) unschedule(kRollTimer);
}

void KvSlot::setIconVisible(bool visible) {
    // Only the children of each picture are switched; the pictures themselves stay as they are.
    for (const Ref<Node>& picture : pictures_) {
        for (const Ref<Node>& icon : picture->children()) icon->setVisible(visible);
    }
}

}  // namespace lagoon
