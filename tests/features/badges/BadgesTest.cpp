/*
 * Plays the badge collection and the exchange through their layers, by tapping named nodes and
 * reading texts, probes and the player's data. A full set of badges, one of each kind, pays for
 * one level of an exchange item; single badges can be sold for coins instead. Each test starts in
 * a plain battle, gives itself the badges it needs and opens a layer by its tag. Tests that are
 * not about the guided first visit must call skipLessons() before opening a layer, or the lesson
 * may hold back their taps.
 */
#include "features/FeatureTest.h"
#include "features/badges/BadgeChangeLayer.h"
#include "features/badges/BadgeCollectLayer.h"
#include "features/badges/BadgeSellWindow.h"
#include "features/badges/Badges.h"
#include "features/badges/ExchangeItems.h"
#include "platform/Analytics.h"

namespace lagoon {
namespace {

using exchange::Message;
using testing::ElementsAre;

constexpr int kJelly = 1, kClown = 2, kLantern = 3;

class Badges : public FeatureTest {
protected:
    void SetUp() override {
        plainBattle();
        driver().execute("set level 7");
    }

    // Marks both lessons as already seen, so that the layers open without guidance.
    static void skipLessons() {
        for (const char* key : {"badge_open", "badge_change"}) data().setTutorialOpenedByKey(key);
    }

    static void give(std::initializer_list<int> kinds) {
        for (const int kind : kinds) data().addOneBadgeCollect(kind, true);
    }

    // Goes round the kinds, numbered from 1, so each set holds one badge of every kind.
    static void giveSets(int sets) {
        for (int i = 0; i < sets * badges::kKinds; ++i) give({i % badges::kKinds + 1});
    }

    void open(GameSubLayerTag tag) {
        driver().execute(formatText("open %d", toInt(tag)));
        driver().wait(1);
    }

    void tap(std::initializer_list<std::string_view> names) {
        for (const std::string_view name : names) {
            driver().tap(name);
            driver().wait(1);
        }
    }
};

TEST_F(Badges, ANewCollectorIsGivenASetAndLedThroughOneExchange) {
    open(GameSubLayerTag::BadgeCollect);
    // A set of 16 and three more. They do not count as newly added badges.
    EXPECT_EQ(driver().probe("badges"), 19);
    EXPECT_EQ(data().getNewAddBadge(), 0);
    tap({"close", "badgejelly_click"});  // Only the lit entrance leads anywhere.
    EXPECT_FALSE(driver().first<BadgeSellWindow>());

    // While the lesson runs, closing the exchange or choosing another item has no effect.
    tap({"badge_exchange", "close", "badgeenergy"});
    EXPECT_FALSE(driver().sees("badgechange"));
    tap({"badge_whiteshark", "close", "badgechange"});
    EXPECT_TRUE(driver().sees(text("exchangeWhiteSharkDone")));
    EXPECT_EQ(driver().probe("badges"), 3);

    // The first close leads back from the exchange to the collection. The count is still 3: the
    // gift is not repeated on return.
    tap({"achievement_back", "close"});
    EXPECT_TRUE(driver().first<BadgeCollectLayer>());
    EXPECT_EQ(driver().probe("badges"), 3);
    tap({"close"});
    EXPECT_EQ(driver().probe("popups"), 0);

    data().saveGameData();
    reloadFromDisk();
    // Levels count from 0 and -1 means never bought, so one exchange gives 0.
    EXPECT_EQ(exchange::levelOf(exchange::kSharkTime), 0);
}

TEST_F(Badges, TipsAreForTheFirstThreeOpenings) {
    skipLessons();
    // The fourth opening shows neither the guide nor the tip that follows it some seconds later.
    for (const bool expected : {true, true, true, false}) {
        open(GameSubLayerTag::BadgeCollect);
        EXPECT_EQ(driver().sees(text("operationGuideBadgeChange")), expected);
        driver().wait(6);
        EXPECT_EQ(driver().sees(text("badge_collect_tip")), expected);
        tap({"close"});
    }
}

TEST_F(Badges, ASaleTakesBetweenOneAndAllAndTheRestMoveUp) {
    skipLessons();
    give({kClown, kJelly, kClown, kClown, kClown, kLantern});
    open(GameSubLayerTag::BadgeCollect);
    // The clown, given first, stands ahead of the jelly despite its higher number. Once the clowns
    // are gone, the jelly must stand here.
    const Vec2 firstPlace = driver().find("badgeclown_click")->worldPosition();
    const long coins = data().getUserCoins();

    // Minus cannot go below one, so two taps on plus make three badges: 3 x 200 = 600.
    tap({"badgeclown_click", "minus", "plus", "plus"});
    EXPECT_TRUE(driver().sees("600"));
    tap({"badge_pawn"});
    EXPECT_EQ(data().getUserCoins(), coins + 600);
    EXPECT_EQ(badges::countOf(kClown), 1);
    // Reading the flag also clears it, so the second call answers false.
    EXPECT_TRUE(BadgeCollectLayer::didPawnedOneBadge());
    EXPECT_FALSE(BadgeCollectLayer::didPawnedOneBadge());

    // Closing the window sells no jelly. One clown is left, so plus changes nothing and the sale
    // adds 200.
    tap({"badgejelly_click", "close", "badgeclown_click", "plus", "badge_pawn"});
    EXPECT_EQ(data().getUserCoins(), coins + 800);
    EXPECT_THAT(badges::collectedKinds(), ElementsAre(kJelly, kLantern));
    EXPECT_EQ(driver().find("badgejelly_click")->worldPosition(), firstPlace);
}

TEST_F(Badges, DraggingTheShelfFromABadgeScrollsToTheLastRow) {
    skipLessons();
    giveSets(1);
    open(GameSubLayerTag::BadgeCollect);
    // This part of a badge is still behind the cabinet's frame.
    driver().tap(driver().find("badgeshark_click")->worldPosition() - Vec2{0, 20});
    // The drag begins on a badge and must scroll without counting as a click on it.
    const Vec2 start = driver().find("badgewhale_click")->worldPosition();
    driver().drag(start, start + Vec2{0, 100});
    driver().wait(1);
    // Covers both the tap behind the frame and the drag.
    EXPECT_FALSE(driver().first<BadgeSellWindow>());
    tap({"badgewolffish_click"});
    ASSERT_TRUE(driver().first<BadgeSellWindow>());
    EXPECT_EQ(driver().first<BadgeSellWindow>()->kind(), 16);
}

TEST_F(Badges, WithoutAFullSetTheExchangeRefusesAndCanBeLeft) {
    giveSets(1);
    // Takes the only jelly away, leaving 15 of 16 badges. The lessons are not skipped here: a
    // player who cannot pay must still be able to leave.
    badges::setBadgeCollect(kJelly, 1);
    open(GameSubLayerTag::BadgeChange);
    tap({"badgeenergy", "badgechange"});
    EXPECT_TRUE(driver().sees(text("exchangeNoEnoughBadge_2")));
    EXPECT_EQ(exchange::levelOf(3), -1);
    EXPECT_EQ(driver().probe("badges"), 15);
    tap({"achievement_back", "close"});
    EXPECT_FALSE(driver().first<BadgeChangeLayer>());
}

TEST_F(Badges, TheLastSetTakesAnItemToItsLimit) {
    std::vector<std::string> events;
    platform::Analytics::setListener([&](const std::string& line) { events.push_back(line); });
    skipLessons();
    giveSets(5);
    // Four purchases lead from level -1 to 3, the number at the end of the event.
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(exchange::buy(5));
    platform::Analytics::setListener({});
    EXPECT_THAT(events, testing::Contains("event change_badge Experience-3"));

    open(GameSubLayerTag::BadgeChange);
    EXPECT_TRUE(driver().sees("rise25"));
    // The fifth purchase uses up the last set and reaches the limit of 25 per cent.
    tap({"badgelv", "badgechange", "achievement_back"});
    EXPECT_TRUE(badges::collectedKinds().empty());
    EXPECT_FALSE(driver().sees("rise25"));
    EXPECT_TRUE(driver().sees("max"));

    // A new full set is at hand, so it is the limit alone that refuses the sixth purchase.
    giveSets(1);
    tap({"badgelv"});
    EXPECT_TRUE(driver().sees(text("exchangeExpSorry")));
    EXPECT_FALSE(driver().sees("badgechange"));
    EXPECT_FALSE(exchange::buy(5));
}

TEST_F(Badges, MessagesNameTheBonusOfTheirLevel) {
    struct Case {
        int item, level;
        Message type;
        const char* part;
    };
    // Levels are counted from 0: items 3, 6 and 7 give 5 x (level + 1) per cent, so level 4 reads
    // 25%, while item 8 gives 10 x (level + 1). The text for a player counts from 1, hence "level
    // 2:" for level 1.
    for (const Case& message : {Case{3, 0, Message::Description, " 5% "},
                                {7, 4, Message::Done, " 25%"},
                                {8, 2, Message::Done, " 30% "},
                                {6, 1, Message::Description, "level 2:"},
                                {6, 1, Message::Done, " 10% "}}) {
        EXPECT_THAT(exchange::itemMessageByIndex(message.item, message.level, message.type),
                    testing::HasSubstr(message.part));
    }
    // Some items have no text for some message types; the result is then empty.
    EXPECT_EQ(exchange::itemMessageByIndex(exchange::kGems, 0, Message::MaximumReached), "");
    EXPECT_EQ(exchange::itemMessageByIndex(exchange::kUnannounced, 0, Message::Description), "");
}

}  // namespace
}  // namespace lagoon
