/*
 * Reads and changes the saved badge record, which holds a count for each kind under badgesCount
 * and the list of collected keys under data. Badges are taken away through setBadgeCollect, which
 * keeps the two in step, and sell adds the payment to it. Counts are stored as text, so they are
 * converted on the way in and out.
 */
#include "features/badges/Badges.h"

#include <algorithm>
#include <array>

#include "data/DataManager.h"
#include "foundation/text/ValueText.h"
#include "net/CoinInfoUploader.h"

namespace lagoon::badges {
namespace {

constexpr std::array<std::string_view, kKinds> kNames{
    "badgejelly",    "badgeclown",    "badgelantern",  "badgethorn",    "badgeblue", "badgedevil",
    "badgetortoise", "badgewhale",    "badgeshark",    "badgearothron", "badgebass", "badgebasslet",
    "badgedorado",   "badgelionfish", "badgepiranhas", "badgewolffish",
};
constexpr int kStarterSpares = 3;

std::string keyOf(int kind) { return formatText("badge_%d", kind); }

const Dictionary& record() { return DataManager::sharedManager().badgeInfo; }

}  // namespace

std::string pictureOf(int kind) {
    return kind >= 1 && kind <= kKinds ? formatText("%s_click.png", kNames[kind - 1]) : std::string();
}

int countOf(int kind) { return IntValueFromString(record()["badgesCount"][keyOf(kind)]); }

std::vector<int> collectedKinds() {
    std::vector<int> kinds;
    for (const Value& entry : record()["data"].array()) {
        const std::string& key = entry.text();
        // The number follows the last underscore: badge_12 gives 12.
        kinds.push_back(IntValueFromString(key.substr(key.rfind('_') + 1)));
    }
    return kinds;
}

bool hasFullSet() {
    for (int kind = 1; kind <= kKinds; ++kind) {
        if (countOf(kind) < 1) return false;
    }
    return true;
}

int setBadgeCollect(int kind, int count) {
    DataManager::sharedManager().getBadgeCollectData();
    const int held = std::max(countOf(kind), 0);
    // Asking for 5 with 3 held takes 3, and a negative request takes none.
    const int taken = std::clamp(count, 0, held);
    record()["badgesCount"].dictionary().set(keyOf(kind), StringFromIntValue(held - taken));
    // With nothing left the key goes too, which closes the gap on the shelf.
    if (taken == held) record()["data"].array().remove(keyOf(kind));
    return taken;
}

int sell(int kind, int count) {
    // The payment follows what was really taken: 3 badges bring 600 coins, even if 5 were asked
    // for.
    const int coins = setBadgeCollect(kind, count) * kPriceInCoins;
    DataManager::sharedManager().offsetUserCoins(coins);
    CoinInfoUploader::getInstance().appendCoinInfo(CoinInfoUploader::CoinInfoType::BadgesSold, coins);
    return coins;
}

void grantStarterSet() {
    const auto grant = [](int kind) {
        DataManager::sharedManager().addOneBadgeCollect(kind, /*skipDailyMission=*/true);
    };
    for (int kind = 1; kind <= kKinds; ++kind) grant(kind);
    for (int spare = 0; spare < kStarterSpares; ++spare) grant(Random::below(kKinds) + 1);
}

}  // namespace lagoon::badges
