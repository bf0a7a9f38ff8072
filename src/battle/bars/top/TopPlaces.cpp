// Where the top bar's buttons stand.

#include "battle/bars/GameTopLayer.h"
#include "foundation/helper/GameHelper.h"

namespace lagoon {
namespace {

using Tag = GameSubLayerTag;
using enum ReferencePointType;

/// An offset in pixels from a corner or an edge of the screen.
struct Location {
    ReferencePointType from;
    Vec2 offset;
};

// kPlacements refers to these entries by index, from 0 to 18, so inserting or reordering one moves
// the buttons that point past it. Two indices may share a spot.
constexpr std::array kLocations{
    Location{TopRight, {-48, -48}},  Location{TopLeft, {133, -50}},      Location{TopLeft, {221, -48}},
    Location{TopLeft, {309, -48}},   Location{BottomCenter, {430, 50}},  Location{TopRight, {-125, -48}},
    Location{TopRight, {-125, -44}}, Location{TopRight, {-48, -48}},     Location{TopRight, {-48, -148}},
    Location{TopRight, {-48, -240}}, Location{TopRight, {-48, -440}},    Location{TopRight, {-48, -540}},
    Location{TopRight, {-198, -45}}, Location{BottomCenter, {350, 50}},  Location{TopLeft, {48, -48}},
    Location{TopLeft, {48, -292}},   Location{BottomCenter, {430, 150}}, Location{BottomCenter, {430, 50}},
    Location{TopLeft, {133, -48}},
};
// Indices 19 to 21 pass the range check although nothing is listed for them, and yield the zero
// vector.
constexpr int kSpareLocations = 3;
constexpr float kButtonRadius = 19;
constexpr Vec2 kRowAbove{0, 46};

struct Placement {
    Tag tag;
    int location;
};

// A tag that is not listed has the first location.
constexpr std::array kPlacements{
    Placement{Tag::Vip, 1},         Placement{Tag::ChallengeRanking, 2},  Placement{Tag::FriendVersus, 3},
    Placement{Tag::Backpack, 4},    Placement{Tag::BadgeCollect, 5},      Placement{Tag::Reinforce, 6},
    Placement{Tag::MenuGroup, 7},   Placement{Tag::Nickname, 8},          Placement{Tag::Feedback, 9},
    Placement{Tag::NewVersion, 10}, Placement{Tag::ShareShortcut, 11},    Placement{Tag::Versus, 12},
    Placement{Tag::AutoFire, 13},   Placement{Tag::GetReward, 14},        Placement{Tag::OnlineRewards, 15},
    Placement{Tag::Logout, 16},     Placement{Tag::ChangeBackground, 17}, Placement{Tag::DailyMission, 18},
};

// Those of these that are unlocked close ranks, taking each other's places from the first.
constexpr std::array kTopRightCandidates{Tag::Reinforce, Tag::Versus, Tag::AutoFire};

// The result keeps the order of the candidates, on which getTopRightMenuPosition depends.
std::vector<Tag> unlockedTopRightTags() {
    std::vector<Tag> tags;
    std::ranges::copy_if(kTopRightCandidates, std::back_inserter(tags),
                         [](Tag tag) { return GameHelper::canUnlockBuilding(tag); });
    return tags;
}

std::vector<Tag>& topRightTags() {
    // Filled on the first call and then kept, so a later unlock goes unnoticed until
    // updateTopRightMenuLayout replaces the contents. getTopRightMenuTags hands out a reference to
    // this same vector, which therefore changes under its holders.
    static std::vector<Tag> tags = unlockedTopRightTags();
    return tags;
}

}  // namespace

Vec2 GameTopLayer::getLocations(int index) {
    const int listed = static_cast<int>(kLocations.size());
    // The range check runs first so that it sees an index that is really out of bounds; a spare
    // one passes it and is caught by the second condition. Both give the zero vector.
    if (!check(index >= 0 && index < listed + kSpareLocations, "index out of range") || index >= listed)
        return {};
    const Location& location = kLocations.at(index);
    return GameHelper::caculatePosition2(GameHelper::getReferencePoint(location.from), location.offset);
}

Vec2 GameTopLayer::getMenuLocation(GameSubLayerTag tag) {
    const auto found = std::ranges::find(kPlacements, tag, &Placement::tag);
    // The location is looked up even for a bag that will be moved, because its right edge decides
    // whether it fits. The recursion below goes one level deep, as AutoFire isn't the bag.
    const Vec2 place = getLocations(found == kPlacements.end() ? 0 : found->location);

    // A narrow screen ends before the bag does, which then stands above its neighbour.
    const bool cutOff = place.x + kButtonRadius > Director::shared().visibleRect().maxX();
    return tag == Tag::Backpack && cutOff ? getMenuLocation(Tag::AutoFire) + kRowAbove : place;
}

const std::vector<GameSubLayerTag>& GameTopLayer::getTopRightMenuTags() { return topRightTags(); }

void GameTopLayer::updateTopRightMenuLayout() { topRightTags() = unlockedTopRightTags(); }

Vec2 GameTopLayer::getTopRightMenuPosition(GameSubLayerTag tag) {
    const std::vector<Tag>& tags = topRightTags();
    const auto found = std::ranges::find(tags, tag);
    // The rank among the unlocked tags picks the candidate whose place is used. With Reinforce
    // locked and the other two unlocked, Versus has rank 0 and takes Reinforce's place, while
    // AutoFire has rank 1 and takes that of Versus. A tag that isn't in the list gets the zero
    // vector.
    return found == tags.end() ? Vec2{} : getMenuLocation(kTopRightCandidates.at(found - tags.begin()));
}

void GameTopLayer::layOutTopRightMenus(GameSubLayerTag immediate) {
    // The list has to be renewed before any position is asked for, since positions follow from
    // ranks in it.
    updateTopRightMenuLayout();
    for (const Tag tag : topRightTags()) {
        const Ref<MenuItem> button = getMenuItemWithTag(tag);
        // A tag without a button still holds its rank, so its place stays empty.
        if (!button) continue;
        // An unfinished slide from an earlier call would otherwise pull the button away from its
        // new place.
        button->stopAllActions();
        if (tag == immediate) {
            button->setPosition(getTopRightMenuPosition(tag));
        } else {
            button->run(moveTo(0.1f, getTopRightMenuPosition(tag)));
        }
    }
}

}  // namespace lagoon
