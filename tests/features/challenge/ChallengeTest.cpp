/*
 * Tests the rack of cards that a player wins in a challenge, and the baits that call fish. The
 * fixture is the rack's own delegate: it notes each callback as a word, and tests compare these
 * words with the cards left on the rack. The rack stands on an empty stage, without a battle,
 * while the bait test needs a real sea. Cards move and prompts open over time, so the helpers wait
 * after each win and each tap.
 */
#include <utility>

#include <gmock/gmock.h>

#include "battle/fish/GameFishLayer.h"
#include "battle/scene/MainGameScene.h"
#include "drive/BattleDriving.h"
#include "features/challenge/ChallengeBaitsLayer.h"
#include "features/challenge/ChallengeControlRightLayer.h"
#include "support/GameTest.h"

namespace lagoon {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

constexpr CardCode kPause = 103, kLaser = 109, kDouble = 206, kSharkBait = 301;

class Rack : public GameTest, public ChallengeRackDelegate {
protected:
    void SetUp() override {
        // The stage owns the rack; the fixture keeps a plain pointer to it.
        rack = emptyStage().addChild(make<ChallengeControlRightLayer>(*this)).get();
        SpriteFrames::loadSheet("cannons.plist");
    }

    // Offers the code as an ordinary and as a special card. The counts in the tests show that one
    // win still adds one card.
    void win(CardCode code) {
        rack->addNewCardWithCardCode(code);
        rack->addSpecialCardWithCardCode(code);
        driver().wait(2.2f);
    }

    // Several taps follow each other without a wait between them, so that two count as a double
    // tap.
    void tapAndWait(std::string_view name, int taps = 1) {
        while (taps-- > 0) driver().tap(name);
        driver().wait(2.2f);
    }

    /// Tag and count of each card.
    std::map<int, int> cards() {
        // An ordinary card's tag is its place x 1000 + its code: 2301 is code 301 in the second
        // place. The map sorts by tag, so cards are listed from the first place on.
        std::map<int, int> counts;
        for (const auto& card : driver().all<RackCard>()) counts[card->tag()] = card->count();
        return counts;
    }

    // Empties the list as well, so each check sees what was reported since the last one.
    std::vector<std::string> takeReports() { return std::exchange(reports_, {}); }

    ChallengeControlRightLayer* rack = nullptr;

private:
    void rackDidApplyEnergyCard(Node&) override { reports_.push_back("energy"); }
    void rackDidFindTempCards(ChallengeControlRightLayer&, bool) override { reports_.push_back("found"); }
    void rackDidFinishTempCards() override { reports_.push_back("used"); }
    void rackDidFinish() override { reports_.push_back("finish"); }
    void rackWillShowPrompt() override { reports_.push_back("pause"); }
    void rackDidClosePrompt() override { reports_.push_back("resume"); }

    std::vector<std::string> reports_;
};

TEST_F(Rack, OneTapExplainsACardAndTwoUseIt) {
    // The second pause joins the first as a count of 2 and takes no place of its own.
    for (const CardCode code : {kPause, kPause, kSharkBait}) win(code);
    EXPECT_THAT(cards(), ElementsAre(Pair(1103, 2), Pair(2301, 1)));
    EXPECT_THAT(takeReports(), ElementsAre("finish", "finish", "finish"));

    tapAndWait("card_pause");
    EXPECT_TRUE(driver().sees(RackCard::cardInfoTextWithCardCode(kPause)));
    tapAndWait("card_sharkbait", 2);  // Ignored under the prompt.
    tapAndWait("use_anbg3");
    EXPECT_THAT(takeReports(), ElementsAre("pause", "resume", "used"));
    EXPECT_THAT(cards(), ElementsAre(Pair(1103, 1), Pair(2301, 1)));

    // A double tap uses the card without asking, so no "pause" is reported. With the last pause
    // gone, the bait moves up from 2301 to 1301.
    tapAndWait("card_pause", 2);
    EXPECT_THAT(takeReports(), ElementsAre("resume", "used"));
    EXPECT_THAT(cards(), ElementsAre(Pair(1301, 1)));

    rack->enableCardClick(false);
    tapAndWait("card_sharkbait", 2);
    EXPECT_THAT(takeReports(), IsEmpty());
    // Clicks must be back in time for the next two taps.
    rack->delayCardEnable();
    tapAndWait("card_sharkbait", 2);
    EXPECT_THAT(takeReports(), ElementsAre("resume", "used"));
    EXPECT_THAT(cards(), IsEmpty());
}

TEST_F(Rack, AFourthKindIsUsedAtOnceOrPushesTheOldestOut) {
    // Three different kinds fill the rack.
    for (const CardCode code : {kPause, kSharkBait, kDouble}) win(code);
    tapAndWait("prompt_close");  // The rack is full.
    takeReports();

    win(kLaser);
    // The card waits beside the question, not over it.
    const Rect question = driver().find(RackCard::cardInfoTextWithCardCode(kLaser))->worldBoundingBox();
    EXPECT_FALSE(driver().find("card_laser")->worldBoundingBox().intersects(question));
    // Using the new card at once leaves the three others as they were.
    tapAndWait("use_anbg3");
    EXPECT_THAT(takeReports(), ElementsAre("resume", "finish", "used"));
    EXPECT_THAT(cards(), ElementsAre(Pair(1103, 1), Pair(2301, 1), Pair(3206, 1)));
    EXPECT_FALSE(driver().sees("card_laser"));

    // Closing the question keeps the laser instead. The pause, the oldest, goes; the bait and the
    // double move up one place and the laser takes the third.
    win(kLaser);
    tapAndWait("prompt_close");
    EXPECT_THAT(cards(), ElementsAre(Pair(1301, 1), Pair(2206, 1), Pair(3109, 1)));
}

TEST_F(Rack, ASpecialCardIsKeptAboveTheOthersAndNeverUsedUp) {
    win(kPause);
    // The place of the first card while there is no special one.
    const Vec2 top = rack->childByTag(1103)->position();
    win(kEnergyCard);
    tapAndWait("prompt_close");
    EXPECT_EQ(rack->childByTag(kEnergyCard)->position(), top);
    // The pause moves down but keeps its tag, so the special card takes no numbered place.
    EXPECT_LT(rack->childByTag(1103)->position().y, top.y);
    takeReports();

    tapAndWait("card_energy", 2);
    // The effect is reported as "energy" and not as "used", and the card's count stays at 1.
    EXPECT_THAT(takeReports(), ElementsAre("resume", "energy", "finish"));
    EXPECT_THAT(cards(), ElementsAre(Pair(kEnergyCard, 1), Pair(1103, 1)));
}

using ChallengeBaits = GameTest;

TEST_F(ChallengeBaits, CallFishUntilTheGameIsOver) {
    calmSea(battle());
    GameFishLayer& sea = theBattle().fishLayer();
    const auto baits = theBattle().addChild(make<ChallengeBaitsLayer>());
    baits->setupWithFishLayer(sea);
    // Clears the sea before each attempt, so any fish alive five seconds later counts as called by
    // the bait.
    const auto fishCalled = [&] {
        calmSea(driver());
        baits->addBaitReadyForUsing(kSharkBait, 1, false);
        baits->takeAllBaitsEffective(false);
        driver().wait(5);
        return !sea.liveFish().empty();
    };
    EXPECT_TRUE(fishCalled());
    // The second attempt repeats the same steps, so only the end of the game can make the
    // difference.
    baits->gameOver();
    EXPECT_FALSE(fishCalled());
}

}  // namespace
}  // namespace lagoon
