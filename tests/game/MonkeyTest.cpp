/*
 * Lets random input loose on a battle at several player levels, then proves that the battle still
 * works. Each round plays in short chunks and checks the balances and the scene after each, so a
 * failure shows up close to its cause. Afterwards Hands closes what was left open and fishes until
 * one more catch is counted.
 */
#include <cstdlib>

#include "Hands.h"
#include "data/DataManager.h"
#include "drive/BattleDriving.h"
#include "drive/Monkey.h"
#include "support/GameTest.h"

namespace lagoon {
namespace {

// A short round by default; LAGOON_MONKEY_SEEDS and LAGOON_MONKEY_MINUTES ask for the long one.
int fromEnvironment(const char* name, int otherwise) {
    const char* text = std::getenv(name);
    // Unset, non-numeric, zero and negative values all give the default, since atoi returns 0 for
    // text that is no number.
    return text && std::atoi(text) > 0 ? std::atoi(text) : otherwise;
}

const int kSeeds = fromEnvironment("LAGOON_MONKEY_SEEDS", 1);
const int kMinutes = fromEnvironment("LAGOON_MONKEY_MINUTES", 2);
constexpr float kChunkSeconds = 5;

using Round = std::tuple<int /*level*/, int /*seed*/>;

class MonkeyTest : public GameTest, public testing::WithParamInterface<Round> {
protected:
    // An ASSERT leaves only this helper, so a caller that has more to do must wrap the call in
    // ASSERT_NO_FATAL_FAILURE.
    void expectNoDebt() {
        const DataManager& data = DataManager::sharedManager();
        ASSERT_GE(data.getUserCoins(), 0);
        ASSERT_GE(data.getUserDiamonds(), 0);
    }

    // One object serves the whole test, because Hands keeps count of whose turn it is among its
    // kinds of answer.
    Hands& hands() { return hands_ ? *hands_ : hands_.emplace(driver()); }

private:
    std::optional<Hands> hands_;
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

    ASSERT_TRUE(hands().closeEverything());
    driver().execute("set coins 100000");
    driver().waitUntil("fish", [&] { return driver().probe("fish") > 0; });
    // Read after the monkey has finished, so that only a catch made by the hands below can satisfy
    // the wait.
    const double caught = driver().probe("caught");
    driver().waitUntil(
        "a catch",
        [&] {
            if (!hands().answerOne()) hands().fire();
            return driver().probe("caught") > caught;
        },
        120);
    expectNoDebt();
}

// Four levels times the seeds: 4 rounds by default, 12 with three seeds.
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
