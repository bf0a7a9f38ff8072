/*
 * Decides which group of fish appears at a spawn tick and how many come, then puts them into the
 * sea. addFish tries groups by priority; a group must be due by tickCounter_, pass its chance and
 * have an unlocked kind. The number drawn is cut to the room under fishLimit_. The new fish go
 * through admit, which shows them and appends them to live_, the list the limit is counted from.
 * intervals_ comes from updateRefreshDuration and keeps its values until that is called again,
 * even if the player's level rises.
 */
#include "battle/fish/BadgeBonus.h"
#include "battle/fish/GameFishFactory.h"
#include "battle/fish/GameFishLayer.h"
#include "data/DataManager.h"
#include "foundation/device/UMengParameterLoader.h"

namespace lagoon {
namespace {

constexpr int kBadgeDepth = 10;

int playerLevel() { return DataManager::sharedManager().getUserLevel(); }

// The bonus is a fraction and the loaded base a whole percentage, so a bonus of 0.05 and a base of
// 3 give 8.
float spawnPercent(BadgeBonus bonus, std::string_view baseKey) {
    return badgeBonus(bonus) * 100 + static_cast<float>(UMengParameterLoader::loadInt(baseKey));
}

}  // namespace

void GameFishLayer::updateRefreshDuration() { intervals_ = groupIntervals(refreshTimes_, playerLevel()); }

void GameFishLayer::addFish() {
    if (isShoalInProgress() || drivenAway_) return;
    for (FishGroup group : priorityGroups(intervals_, refreshTimes_)) {
        if (addFishWithFishGroup(group)) return;
    }
    addFishWithFishGroup(fillerGroup(intervals_, refreshTimes_, Random::next()));
}

bool GameFishLayer::addFishWithFishGroup(FishGroup group) {
    const int index = static_cast<int>(group);
    if (!check(index >= 0 && index < kFishGroupCount, "计时不能为负， fishGroup 不能越界")) return false;

    const int draw = Random::next();
    const int interval = intervals_[index];
    // An interval of 0 marks a closed group and must be tested before the modulo, which would
    // otherwise divide by zero. With an interval of 8, ticks 8, 16 and 24 are due.
    if (interval == 0 || tickCounter_ % interval != 0 || !isLuckyEnough(group, draw)) return false;
    const std::optional<FishType> kind = pickUnlockedFishType(group, playerLevel(), draw);
    return kind && addFishWithFishType(*kind, fishCountWithFishType(*kind));
}

// The comparison is strict: a chance of 8 passes for the remainders 0 to 7, which is 8 in 100, and
// a chance of 0 never passes.
bool GameFishLayer::isLuckyEnough(FishGroup group, int draw) {
    const auto percentile = static_cast<float>(draw % 100);
    switch (group) {
        case FishGroup::Giant:
            return spawnPercent(BadgeBonus::GiantFishChance, "D793F2D8E6CD6BA2") > percentile;
        case FishGroup::Gold:
            return spawnPercent(BadgeBonus::GoldFishChance, "E66BA2CDD793F2D8") > percentile;
        default: return true;
    }
}

bool GameFishLayer::addFishWithFishType(FishType kind, int count) {
    check(kind > 0 && count >= 0, "普通鱼类型大于0，count >= 0");
    // With a limit of 30 and 28 live fish, an order of 5 is cut to 2.
    const int room = fishLimit_ - static_cast<int>(live_.size());
    if (count <= 0 || room <= 0) return false;
    admit(GameFishFactory::create(kind, std::min(count, room)));
    return true;
}

int GameFishLayer::fishCountWithFishType(FishType kind) {
    check(kind >= FishKind::First, "普通鱼，种类值大于 0");
    return drawFishCount(kind);
}

FishType GameFishLayer::fishTypeWithFishLevel(int rank, bool special) {
    check(rank >= 1 && rank <= 21, "等级在范围 [1, 21]");
    return fishTypeOfRank(rank, special);
}

void GameFishLayer::addFishWithpositin(const Value& request) {
    const Ref<GameFish> fish = GameFish::createWithFishType(IntValueFromString(request["fishtype"]));
    if (!fish) return;
    fish->getFishSprite()->setPosition(PointFromString(request["point"]));
    GameFishFactory::reCreateFish(*fish);
    admit({fish});
}

// Applies no limit itself, so callers that bypass addFishWithFishType can take live_ past
// fishLimit_.
void GameFishLayer::admit(const FishList& fishes) {
    for (const Ref<GameFish>& fish : fishes) {
        const auto body = addChild(fish->getFishSprite(), kFishDepth);
        fish->setIsFighting(fighting_);
        if (fighting_ && fish->getFishType() == FishKind::Piranha) {
            pinBadge(*fish, body->center() + Vec2{0, 30}, "lottery_energy.png", 0.4f);
        }
        fish->setDelegate(this);
        fish->updateSpeed(fishSpeed_);
        if (isFrozen()) fish->pause();
        live_.push_back(fish);
    }
}

// The position is in the fish's own coordinates, because the badge is a child of its sprite and
// moves with it. The scale applies to the icon alone.
void GameFishLayer::pinBadge(GameFish& fish, Vec2 position, std::string_view icon, float iconScale) {
    const auto badge = fish.getFishSprite()->addChild(Sprite::create("Award.png"), position, kBadgeDepth);
    badge->addChild(Sprite::create(icon), badge->center())->setScale(iconScale);
}

}  // namespace lagoon
