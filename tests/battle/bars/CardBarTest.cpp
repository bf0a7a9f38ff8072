/*
 * Follows cards from their arrival to their use in the right-hand bar. New cards go into a
 * temporary store, from which the bar fetches them one after another, stacking equal codes and
 * holding three kinds at most. A single tap opens an alert that explains the card, and a double
 * tap uses it. An open alert blocks further arrivals, so the tests close each one through answer
 * before they go on. After most steps column compares the bar with the player's record.
 */
#include "battle/BarsTest.h"
#include "battle/bars/GameRightLayer.h"
#include "economy/props/PropController.h"

namespace lagoon {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

constexpr CardCode kPause = 103, kBall = 105, kLaser = 109, kSword = 214, kBait = 301;

class CardBarTest : public BarsTest {
protected:
    static GameRightLayer& bar() { return theBattle().rightLayer(); }
    static bool isRunning(PropType prop) { return PropController::sharedController().isUsingProp(prop); }

    /// The column as codes and counts. It also checks that the record agrees.
    static std::vector<std::pair<CardCode, int>> column() {
        std::vector<std::pair<CardCode, int>> stacks;
        for (const Ref<GameCard>& card : bar().cards()) {
            stacks.emplace_back(card->getCardCode(), card->count());
            EXPECT_EQ(data().prop.cardCount(card->getCardCode()), card->count());
        }
        // The loop checks the cards that the bar shows. Comparing the sizes also finds a kind that
        // is on record but missing from the bar.
        EXPECT_EQ(data().prop.getCardInfo().size(), static_cast<int>(stacks.size()));
        return stacks;
    }

    // Cards land one at a time, so the wait grows with their number: four cards get 4.8 seconds.
    void give(std::initializer_list<CardCode> codes) {
        for (const CardCode code : codes) data().prop.addCardInTemp(code, 1);
        driver().wait(1.2f * static_cast<float>(codes.size()));
    }

    // The card is looked up again for each tap, so it must still be in the bar when the last tap
    // comes. The wait afterwards lets a single tap be told from a double one and an alert open.
    void tapCard(CardCode code, int taps) {
        for (int i = 0; i < taps; ++i) driver().tap(bar().getCardByType(code)->cardPosition());
        driver().wait(1.5f);
    }

    void answer(std::string_view button) {
        driver().tap(button);
        driver().wait(2);
    }

    // Four cards make three stacks, because the two pauses share one. That fills the bar and
    // raises an alert, which must be closed before the next card can arrive.
    void fillTheBar() {
        give({kPause, kPause, kLaser, kBait});
        answer("prompt_close");  // "your slots are full"
    }
};

TEST_F(CardBarTest, CardsThatArriveTogetherAllLandAndUnknownOnesAreSkipped) {
    give({kBall, 150, kBadgeCard, kBall, kEnergyCard});
    // The order is not that of arrival: the energy card came last and stands first, followed by
    // the badge card. The two balls share a stack, and the unknown code 150 neither lands nor
    // holds up those behind it.
    EXPECT_THAT(column(), ElementsAre(Pair(kEnergyCard, 1), Pair(kBadgeCard, 1), Pair(kBall, 2)));
    EXPECT_FALSE(bar().isBusy());

    std::vector<CardCode> rebuilt;
    // A second bar made from the same record must show the same order. The variable in the loop's
    // head keeps that bar alive while its cards are read.
    for (const auto later = GameRightLayer::create(); const Ref<GameCard>& card : later->cards()) {
        rebuilt.push_back(card->getCardCode());
    }
    EXPECT_THAT(rebuilt, ElementsAre(kEnergyCard, kBadgeCard, kBall));
}

TEST_F(CardBarTest, ATapExplainsAndADoubleTapUses) {
    give({kBall, kPause, kPause});
    const long coins = data().getUserCoins();
    tapCard(kBall, 1);
    EXPECT_TRUE(driver().sees(GameCard::cardDescription(kBall)));
    // Closing the explanation must not use the card.
    answer("prompt_close");
    EXPECT_FALSE(isRunning(PropType::Ball));

    tapCard(kBall, 1);
    answer("use_anbg3");
    // The first two taps use one pause and the third must not use another, so one of the two is
    // left.
    tapCard(kPause, 3);
    EXPECT_TRUE(isRunning(PropType::Ball));
    EXPECT_TRUE(isRunning(PropType::Pause));
    EXPECT_THAT(column(), ElementsAre(Pair(kPause, 1)));
    EXPECT_EQ(data().getUserCoins(), coins) << "none of these taps fires";
}

TEST_F(CardBarTest, TheWholePictureTakesTaps) {
    give({kBall});
    const Rect picture = driver().find("card_ball")->worldBoundingBox();
    // Two points just inside opposite corners show that the area for taps is as large as the
    // picture.
    for (const Vec2 corner : {picture.at(0.05f, 0.05f), picture.at(0.95f, 0.95f)}) {
        driver().tap(corner);
        driver().wait(1);
        EXPECT_TRUE(bar().isBusy());
        answer("prompt_close");
    }
}

TEST_F(CardBarTest, ACardThatConflictsIsKept) {
    give({kSword});
    // The running prop 0 rules out the sword. The double tap must then explain the conflict and
    // leave the card, instead of using it up without effect.
    run({"prop 0"});
    tapCard(kSword, 2);
    EXPECT_TRUE(driver().sees(GameHelper::getStringByKey("cardConflict")));
    EXPECT_FALSE(isRunning(PropType::Sword));
    EXPECT_THAT(column(), ElementsAre(Pair(kSword, 1)));
}

TEST_F(CardBarTest, ACardThatArrivesUnderAnAlertWaitsInTheStore) {
    give({kBall});
    tapCard(kBall, 1);
    give({kLaser});
    // The laser has been delivered but cannot land while the ball's alert is open. It follows as
    // soon as that alert is closed.
    EXPECT_THAT(column(), ElementsAre(Pair(kBall, 1)));
    answer("prompt_close");
    EXPECT_THAT(column(), ElementsAre(Pair(kBall, 1), Pair(kLaser, 1)));
}

TEST_F(CardBarTest, AFourthKindIsUsedAtOnceOrReplacesTheFirst) {
    fillTheBar();
    give({210});
    // Using the newcomer at once takes no slot, so the three stacks stay as they were.
    answer("use_anbg3");
    EXPECT_TRUE(isRunning(PropType::CannonLevel8));
    EXPECT_THAT(column(), ElementsAre(Pair(kPause, 2), Pair(kLaser, 1), Pair(kBait, 1)));

    give({104});
    // Closing the alert of a card that could be used swaps it in: the first stack goes with both
    // its pauses, the others move up and 104 joins at the end.
    answer("prompt_close");
    EXPECT_THAT(column(), ElementsAre(Pair(kLaser, 1), Pair(kBait, 1), Pair(104, 1)));

    // One more alert is up after the swap, and it has to go before the cards take taps again.
    answer("prompt_close");
    tapCard(104, 2);
    EXPECT_THAT(column(), ElementsAre(Pair(kLaser, 1), Pair(kBait, 1)))
        << "the newcomer is a card like any other";
}

TEST_F(CardBarTest, AFourthKindThatConflictsCanOnlyBeSwappedInOrLetGo) {
    fillTheBar();
    run({"prop 0"});
    give({kSword});
    // Here closing lets the newcomer go. That differs from a card without a conflict, which
    // closing swaps in, so this one needs its own button for the swap below.
    answer("prompt_close");
    EXPECT_THAT(column(), ElementsAre(Pair(kPause, 2), Pair(kLaser, 1), Pair(kBait, 1)));
    EXPECT_FALSE(bar().isBusy());

    give({kSword});
    answer("tihuan");
    EXPECT_THAT(column(), ElementsAre(Pair(kLaser, 1), Pair(kBait, 1), Pair(kSword, 1)));
}

TEST_F(CardBarTest, ALevelsCardIsKeptWhenItsAlertIsClosed) {
    struct MockOwner : GameRightLayerDelegate {
        MOCK_METHOD(void, gameRightLayerDidEndGetUnlockCard, (), (override));
    } owner;
    bar().setDelegate(&owner);
    bar().getUnlockedCard(210);
    driver().wait(0.1f);
    // The card is not in the bar until its alert has been answered.
    EXPECT_THAT(column(), IsEmpty());

    EXPECT_CALL(owner, gameRightLayerDidEndGetUnlockCard);
    answer("prompt_close");
    EXPECT_THAT(column(), ElementsAre(Pair(210, 1)));
    // The bar belongs to the battle and outlives this local owner, so its pointer has to be
    // cleared first.
    bar().setDelegate(nullptr);
}

TEST_F(CardBarTest, EveryCardHasAPictureAndADescription) {
    for (const CardKind& kind : kCardKinds) {
        EXPECT_NE(GameCard::create(kind.code, 1)->copyCardSprite()->frame(), nullptr) << kind.code;
        // A description equal to its key counts as a missing text.
        EXPECT_NE(GameCard::cardDescription(kind.code), kind.descriptionKey);
    }
    EXPECT_EQ(GameCard::create(213, 0), nullptr);
}

}  // namespace
}  // namespace lagoon
