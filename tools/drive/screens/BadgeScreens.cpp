/*
 * Registers the screens of the badge collection and the badge exchange, and a probe that counts
 * the badges. A screen starts from a new or an old collector with a panel opened on top, or from
 * another screen with some taps added. So the longer names build on the shorter ones, and a change
 * to an early screen carries over to those behind it.
 */
#include "data/DataManager.h"
#include "drive/BattleDriving.h"
#include "drive/Registry.h"
#include "features/badges/Badges.h"
#include "features/badges/ExchangeItems.h"
#include "foundation/popups/GameSubLayerTag.h"

namespace lagoon {
namespace {

constexpr int kBadgeLevel = 7;
constexpr float kSettleSeconds = 1.5f;

// Goes through the script command, so the panel opens just as it would from a script, and then
// lets it settle.
void open(Driver& driver, GameSubLayerTag tag) {
    driver.execute(formatText("open %d", toInt(tag)));
    driver.wait(kSettleSeconds);
}

void tap(Driver& driver, std::string_view name) {
    driver.tap(name);
    driver.wait(kSettleSeconds);
}

void beNewCollector(Driver& driver) {
    driver.showScreen("battle");
    // This level would otherwise start a cannon's trial behind the panel.
    DataManager::sharedManager().userDefault.setValueForKey("Experience_CerberusCannon", true);
    setPlayerLevel(kBadgeLevel);
}

void beOldCollector(Driver& driver) {
    beNewCollector(driver);
    DataManager& data = DataManager::sharedManager();
    data.setTutorialOpenedByKey("badge_open");
    data.setTutorialOpenedByKey("badge_change");
    // The sets are granted before the exchanges below, which buy item 3 twice, item 5 five times
    // and item 6 once.
    for (int round = 0; round < 9; ++round) badges::grantStarterSet();
    for (const int item : {3, 3, 5, 5, 5, 5, 5, 6}) exchange::buy(item);
}

/// A screen that is so many taps on from another.
auto after(std::string_view screen, std::vector<std::string_view> taps) {
    // Captures by copy, because the function runs long after this call has returned. The names are
    // views, so they must come from string literals, as those in the table do.
    return [=](Driver& driver) {
        driver.showScreen(screen);
        for (const std::string_view name : taps) tap(driver, name);
    };
}

auto panelOf(void (*player)(Driver&), GameSubLayerTag tag) {
    return [=](Driver& driver) {
        player(driver);
        open(driver, tag);
    };
}

// For example, badge-exchange-done goes to badge-exchange-offer, which goes to badge-exchange,
// which sets up the old collector and opens the panel; on the way back each adds its own tap.
const Screens kScreens{
    {"badges", panelOf(beOldCollector, GameSubLayerTag::BadgeCollect)},
    {"badges-lesson", panelOf(beNewCollector, GameSubLayerTag::BadgeCollect)},
    {"badges-sell", after("badges", {"badgeclown_click"})},
    {"badge-exchange", panelOf(beOldCollector, GameSubLayerTag::BadgeChange)},
    {"badge-exchange-lesson", after("badges-lesson", {"badge_exchange"})},
    {"badge-exchange-lesson-offer", after("badge-exchange-lesson", {"badge_whiteshark"})},
    {"badge-exchange-offer", after("badge-exchange", {"badgecoin"})},
    {"badge-exchange-done", after("badge-exchange-offer", {"badgechange"})},
    {"badge-exchange-limit", after("badge-exchange", {"badgelv"})},
    {"badge-exchange-short", after("badge-exchange-lesson-offer",
                                   {"badgechange", "achievement_back", "badgejingsha", "badgechange"})},
};

const Probes kProbes{
    {"badges",
     [](Driver&) {
         int total = 0;
         // Kinds are numbered from 1, so the last one, kKinds, is included.
         for (int kind = 1; kind <= badges::kKinds; ++kind) total += badges::countOf(kind);
         return total;
     }},
};

}  // namespace
}  // namespace lagoon
