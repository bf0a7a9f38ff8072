/*
 * Hangs the collected badges in a scrolling grid, in the order of badges::collectedKinds, and
 * reports a tap through onChoose_. displayAllBadge empties the container and builds wall and
 * badges anew; refresh avoids that when only a number has changed. badges_ points to the items now
 * hanging, so it is cleared together with the container.
 */
#include "features/badges/BadgeShelf.h"

#include "features/badges/Badges.h"
#include "foundation/widgets/GrayImage.h"
#include "foundation/widgets/MyMenu.h"

namespace lagoon {
namespace {

constexpr int kColumns = 4;
constexpr int kRows = badges::kKinds / kColumns;
constexpr float kColumnPitch = 55;
constexpr float kRowPitch = 62;
// Comes to -139.5, so the 310-point container starts two and a quarter rows down.
constexpr Vec2 kStartOffset{0, -0.5f * 4.5f * kRowPitch};

// The planks run on past both ends of the wall, for when it is dragged too far.
constexpr int kLowestPlank = -5;
constexpr int kHighestPlank = 9;
constexpr float kPlankPitch = 0.9f * kRowPitch;

constexpr float kBadgeScale = 0.5f;

enum Depth { kPlanks = 1, kFrames = 2, kBadges = 3, kCountBox = 6 };

/// The badge at half size, in a touch area of its full size.
Ref<Node> makeFace(const std::string& picture, bool grey) {
    const Ref<Sprite> badge = grey ? make<GrayImage>(SpriteFrames::get(picture)) : Sprite::create(picture);
    auto face = Sprite::create(badge->contentSize());
    face->addChild(badge, face->center())->setScale(kBadgeScale);
    return face;
}

}  // namespace

// frameWidth_ is measured before the body runs, because positionOf needs it while the badges are
// hung.
BadgeShelf::BadgeShelf(const Rect& window, std::function<void(int kind)> onChoose)
    : ScrollView(window.size, Direction::Vertical),
      window_(window),
      onChoose_(std::move(onChoose)),
      frameWidth_(Sprite::create("badgex.png")->width()) {
    setPosition(window.origin);
    container()->setContentSize({window.size.width, (kRows + 1) * kRowPitch});
    setContentOffset(kStartOffset);
    displayAllBadge();
}

void BadgeShelf::displayAllBadge() {
    container()->removeAllChildren();
    badges_.clear();
    addWall();
    int place = 0;
    for (const int kind : badges::collectedKinds()) {
        // A kind with a negative count or no picture is skipped but still uses up its place, so
        // its frame stays empty.
        if (badges::countOf(kind) >= 0 && !badges::pictureOf(kind).empty()) hang(kind, place);
        ++place;
    }
}

void BadgeShelf::addWall() {
    for (int plank = kLowestPlank; plank <= kHighestPlank; ++plank) {
        container()
            ->addChild(Sprite::create("badgeplank.png"), Vec2{2, static_cast<float>(plank) * kPlankPitch},
                       kPlanks)
            ->setAnchor(anchor::kBottomLeft);
    }
    for (int place = 0; place < badges::kKinds; ++place) {
        container()->addChild(Sprite::create("badgex.png"), positionOf(place), kFrames);
    }
}

void BadgeShelf::hang(int kind, int place) {
    const int count = badges::countOf(kind);
    const auto item = MenuItem::createWithNodes(makeFace(badges::pictureOf(kind), count == 0), nullptr,
                                                nullptr, [this, kind] { onChoose_(kind); });
    item->setTag(kind);
    item->setEnabled(count > 0);
    const auto countBox = item->addChild(make<BadgeCountBox>(count), item->at(0.7f, 0.25f), kCountBox);
    countBox->setAnchor(anchor::kBottom);
    // Each badge has a menu of its own, whose touch rectangle is the shelf's window in world
    // points, not in the container's coordinates.
    container()->addChild(MyMenu::create({item}), positionOf(place), kBadges)->setTouchRect(window_);
    badges_[kind] = {item, countBox};
}

// Places run from left to right, top row first: place 0 is in row 4 from the bottom at y 263.5,
// place 15 in column 3 of row 1 at y 77.5.
Vec2 BadgeShelf::positionOf(int place) const {
    const auto column = static_cast<float>(place % kColumns);
    const auto rowFromBottom = static_cast<float>(kRows - place / kColumns);
    return {column * kColumnPitch + 0.65f * frameWidth_, (rowFromBottom + 0.25f) * kRowPitch};
}

void BadgeShelf::refresh(int kind) {
    const int count = badges::countOf(kind);
    // A kind that ran out has left the collection, so later ones move up a place and everything is
    // hung again. The new items are enabled by count alone, whatever changeAllBadgeIsEnabled last
    // set.
    if (count > 0 && badges_.contains(kind)) {
        badges_[kind].countBox->setCount(count);
    } else {
        displayAllBadge();
    }
}

void BadgeShelf::changeAllBadgeIsEnabled(bool enabled) {
    for (const auto& [kind, badge] : badges_) badge.item->setEnabled(enabled && badges::countOf(kind) > 0);
    setTouchEnabled(enabled);
}

}  // namespace lagoon
