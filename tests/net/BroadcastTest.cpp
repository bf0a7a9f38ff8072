/*
 * Checks how announcements are fetched, ordered and repeated on screen, and how the player's
 * events go out to the same script. The start of a board test signs up, puts the reply in place,
 * prepares the controller and only then names the running scene. From there play() moves the time,
 * new labels show what was displayed, and the loopback server tells what was asked.
 */
#include "foundation/codes/Notifications.h"
#include "net/broadcast/BroadcastController.h"
#include "support/ServerTest.h"

namespace lagoon {
namespace {

using testing::ElementsAre;
using testing::EndsWith;

class BroadcastBoard : public ServerTest {
protected:
    void start(std::string_view notices) {
        signUp();
        server.answer("notice.php", {formatText(R"({"data": {"delay_time": 30, "notices": %s}})", notices)});
        BroadcastController::sharedController().prepare();
        BroadcastController::sharedController().sceneWillChange(*Director::shared().runningScene());
        play(1);
    }

    /// The texts that start to scroll during this time, in order.
    std::vector<std::string> textsDuring(int seconds) {
        std::vector<std::string> texts;
        for (; seconds > 0; --seconds) {
            // The screen is sampled once a second, and a label counts only when it is first met.
            // The set lasts for the whole test, so a later call leaves out labels that an earlier
            // one reported.
            for (const Ref<Label>& label : driver().all<Label>()) {
                if (seen_.insert(label).second) texts.push_back(label->text());
            }
            play(1);
        }
        return texts;
    }

private:
    std::set<Ref<Label>> seen_;
};

TEST(Broadcast, PassesAreCountedOrFillATime) {
    using enum Broadcast::PlayType;
    // The argument 4 acts as the length of one pass in seconds: 10 seconds need 3 passes, rounded
    // up, and 8 need exactly 2. Zero or negative values still give one pass, and Once ignores its
    // value.
    for (const auto& [type, value, passes] : {std::tuple{Passes, 3, 3},
                                              {Passes, 0, 1},
                                              {Seconds, 10, 3},
                                              {Seconds, 8, 2},
                                              {Seconds, -5, 1},
                                              {Once, 9, 1}}) {
        EXPECT_EQ((Broadcast{.playType = type, .playValue = value}.passes(4)), passes) << value;
    }
}

TEST_F(BroadcastBoard, ShowsScheduledOnesByLevelAndNoneTwiceInTenMinutes) {
    // The levels 1, 5 and 9 set the order, across the separate lists of the reply. The entry "x"
    // has neither grade nor level and is not shown.
    start(
        R"([[{"id": "a", "content": "first", "level": 1}, {"id": "b", "content": "last", "level": 9}], [], [],
              [{"id": "s", "content": "scheduled", "grade": 0, "level": 5}, {"id": "x", "content": "no line"}]])");
    EXPECT_THAT(textsDuring(590), ElementsAre("first", "scheduled", "last"));
    // The replies repeat the same notices, but nothing returns within the first 590 seconds. The
    // next 90 reach 680, past the 600 of ten minutes, and bring back the two unscheduled ones.
    EXPECT_THAT(textsDuring(90), ElementsAre("first", "last"));
    EXPECT_THAT(queries("notice.php").front(), EndsWith("lan=en&is_login=1"));
    EXPECT_THAT(queries("notice.php").back(), EndsWith("is_login=0"));
}

TEST_F(BroadcastBoard, KeepsAskingWhateverTheReplyUntilItIsEnded) {
    start("[]");
    for (const char* reply :
         {"oops", R"({"data": {"delay_time": 30, "notices": [[{"id": "a", "content": "alone"}]]}})"}) {
        server.answer("notice.php", {reply});
        // Each 31 seconds outlast the delay of 30, so with the query from start() there are 1 + 2
        // = 3, even though one reply is not JSON.
        play(31);
    }
    EXPECT_EQ(queries("notice.php").size(), 3u);
    EXPECT_TRUE(driver().sees("alone"));

    BroadcastController::sharedController().terminate();
    play(60);
    EXPECT_EQ(queries("notice.php").size(), 3u);
    EXPECT_FALSE(driver().first<BroadcastLine>());
}

TEST_F(BroadcastBoard, UploadsLotteryWinsAndDropsOtherEvents) {
    start("[]");
    // Only lottery events that name a class go out. "levelup" is dropped as a type but accepted as
    // a class.
    postNotification(notice::kOnUserEvent, json(R"({"events": [
        {"type": "levelup"}, {"type": "unheard of"}, {"type": "lottery"},
        {"type": "lottery", "class": "goldfish", "code": "1001", "value": "50"},
        {"type": "lottery", "class": "levelup", "code": "1002", "value": "5"}]})")["events"]);
    settle();
    EXPECT_THAT(
        queries("notice.php"),
        ElementsAre(testing::_, "fh_id=4711&ac=send_notice&type=lottery&class=goldfish&id=1001&num=50",
                    EndsWith("class=levelup&id=1002&num=5")));
    EXPECT_TRUE(data.broadcast.getUserEventData().empty());
}

}  // namespace
}  // namespace lagoon
