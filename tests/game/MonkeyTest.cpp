#include <cstdlib>

#include "battle/bars/GameUpgradeLayer.h"
#include "data/DataManager.h"
#include "drive/BattleDriving.h"
#include "drive/Monkey.h"
#include "support/GameTest.h"

namespace lagoon {
namespace {

// A short round by default; LAGOON_MONKEY_SEEDS and LAGOON_MONKEY_MINUTES ask for the long one.
int fromEnvironment(const char* name, int otherwise) {
    const char* text = std::getenv(name);
    return text && std::atoi(text) > 0 ? std::atoi(text) : otherwise;
}

const int kSeeds = fromEnvironment("LAGOON_MONKEY_SEEDS", 1);
const int kMinutes = fromEnvironment("LAGOON_MONKEY_MINUTES", 2);
constexpr float kChunkSeconds = 5;

using Round = std::tuple<int /*level*/, int /*seed*/>;

class MonkeyTest : public GameTest, public testing::WithParamInterface<Round> {
protected:
    void expectNoDebt() {
        const DataManager& data = DataManager::sharedManager();
        ASSERT_GE(data.getUserCoins(), 0);
        ASSERT_GE(data.getUserDiamonds(), 0);
    }

    /// Where a lesson's finger points: its tip is the corner that its picture is anchored at.
    std::optional<Vec2> pointedAt() {
        const auto finger = std::dynamic_pointer_cast<Sprite>(driver().find("finger1"));
        if (!finger || !finger->isVisible()) return std::nullopt;
        const Size size = finger->contentSize();
        return finger->toWorld(
            {finger->isFlippedX() ? size.width : 0, finger->isFlippedY() ? size.height : 0});
    }

    /// The one drawn last, and so the likeliest to be in front, of what shows any of these names.
    template <std::size_t N>
    Ref<Node> foremostOf(const std::array<const char*, N>& names) {
        const std::vector<Ref<Node>> drawn = driver().nodes();
        Ref<Node> foremost;
        std::ptrdiff_t foremostAt = -1;
        for (const char* name : names) {
            const Ref<Node> found = driver().find(name);
            const std::ptrdiff_t at = std::ranges::find(drawn, found) - drawn.begin();
            if (found && at > foremostAt) std::tie(foremost, foremostAt) = std::tie(found, at);
        }
        return foremost;
    }

    bool somethingIsOpen() {
        return driver().probe("popups") > 0 || driver().probe("paused") > 0 || MainGameScene::isDimmed();
    }

    /// Closes what the monkey left open, from the front, as a player would: by a close button, or by the
    /// "OK" of a notice. A catch on its way may still open a level's board.
    void closeEverything() {
        static constexpr std::array kCloseButtons{"prompt_close",      "close", "top_close",
                                                  "achievement_close", "back",  "OK"};
        driver().wait(3);
        for (int tries = 0; tries < 30; ++tries) {
            if (driver().first<GameUpgradeLayer>()) {
                closeLevelUpBoard(driver());
                continue;
            }
            if (const Ref<Node> close = foremostOf(kCloseButtons)) {
                driver().tap(*close);
            } else if (somethingIsOpen()) {
                driver().tap(Director::shared().visibleRect().center());
            } else {
                return;
            }
            driver().wait(1);
        }
    }
};

TEST_P(MonkeyTest, PlaysWithoutDebtAndLeavesABattleThatCanBePlayedAgain) {
    const auto [level, seed] = GetParam();
    options.seed = static_cast<std::uint32_t>(seed);
    battle();
    if (level > 1) setPlayerLevel(level);

    for (float played = 0; played < kMinutes * 60.0f; played += kChunkSeconds) {
        Monkey(driver()).play(kChunkSeconds);
        ASSERT_NO_FATAL_FAILURE(expectNoDebt());
        ASSERT_NE(MainGameScene::current(), nullptr) << "the monkey left the battle";
    }

    closeEverything();
    ASSERT_FALSE(somethingIsOpen());
    driver().execute("set coins 100000");
    driver().waitUntil("fish", [&] { return driver().probe("fish") > 0; });
    // Taps, not a held touch, since an armed super weapon goes off when the finger comes up; and where a
    // lesson points, the tap goes there.
    const double caught = driver().probe("caught");
    const Vec2 sea = Director::shared().visibleRect().at(0.5f, 0.6f);
    driver().waitUntil(
        "a catch",
        [&] {
            driver().tap(pointedAt().value_or(sea));
            driver().wait(0.3f);
            return driver().probe("caught") > caught;
        },
        120);
    expectNoDebt();
}

std::vector<Round> rounds() {
    std::vector<Round> all;
    for (const int level : {1, 10, 25, 50}) {
        for (int seed = 1; seed <= kSeeds; ++seed) all.emplace_back(level, seed);
    }
    return all;
}

INSTANTIATE_TEST_SUITE_P(, MonkeyTest, testing::ValuesIn(rounds()),
                         [](const testing::TestParamInfo<Round>& round) {
                             return formatText("level%d_seed%d", std::get<0>(round.param),
                                               std::get<1>(round.param));
                         });

}  // namespace
}  // namespace lagoon
