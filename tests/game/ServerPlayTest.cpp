#include <set>

#include "Hands.h"
#include "net/CoinInfoUploader.h"
#include "support/ServerTest.h"

namespace lagoon {
namespace {

using Reply = LoopbackServer::Reply;
using Kind = CoinInfoUploader::CoinInfoType;

/// The real game, from its launch, with a game server on the loopback.
class ServerPlay : public ServerTest {
protected:
    void SetUp() override {}

    /// Fires for this long in game time, with every reply let in as it comes.
    void fish(float seconds) {
        for (float played = 0; played < seconds; played += 0.5f) {
            if (!hands().answerOne()) hands().fire();
            settle();
        }
    }

    /// The ids of the coin records that reached the server from its `from`th request on.
    std::multiset<std::string> coinRecordsTaken(std::size_t from = 0) const {
        const std::vector<LoopbackServer::Request> requests = server.requests("coin_info.php");
        std::multiset<std::string> ids;
        for (std::size_t i = from; i < requests.size(); ++i) ids.insert(requests[i].params.at("id"));
        return ids;
    }

    bool queuesAreEmpty() {
        return !data.coinInfo.hasRecordsToUpload() && data.user.isDiamondUsageDataEmpty();
    }

    Hands& hands() { return hands_ ? *hands_ : hands_.emplace(driver()); }

private:
    std::optional<Hands> hands_;
};

TEST_F(ServerPlay, AHealthyServerGivesAnAccountAndTakesEveryRecordOnce) {
    battle();
    settle();
    EXPECT_EQ(data.getFishID(), LoopbackServer::kAccountId);
    http.uploadLoop();
    CoinInfoUploader::getInstance().appendCoinInfo(Kind::LuckyBox, 70);
    data.user.addDiamondUsage(false, 5, "buy", "", {});
    fish(60);
    EXPECT_TRUE(queuesAreEmpty());
    const std::multiset<std::string> taken = coinRecordsTaken();
    EXPECT_GE(taken.size(), 2u);
    EXPECT_EQ(std::set(taken.begin(), taken.end()).size(), taken.size()) << "a record was sent twice";
}

struct Failure {
    const char* name;
    Reply reply;
    bool takes = false;  ///< Whether what it answers is a good reply, only late.
};

class AFailingServer : public ServerPlay, public testing::WithParamInterface<Failure> {};

// Whatever the server does, the battle goes on; the records wait and go, once each, when it is well again.
TEST_P(AFailingServer, NeitherStopsTheGameNorLosesARecord) {
    battle();
    settle();
    ASSERT_EQ(data.getFishID(), LoopbackServer::kAccountId);
    http.uploadLoop();
    server.answerEverything(GetParam().reply);
    CoinInfoUploader::getInstance().appendCoinInfo(Kind::LuckyBox, 70);
    data.user.addDiamondUsage(false, 5, "buy", "", {});

    const double caught = driver().probe("caught");
    // Not `fish`: a silent server holds its replies, and the game must not wait for them.
    for (float played = 0; played < 60; played += 0.5f) {
        if (!hands().answerOne()) hands().fire();
    }
    EXPECT_GT(driver().probe("caught"), caught) << "the battle stopped";
    // A slow server takes them late, which may be while the game plays on; the others take nothing.
    if (!GetParam().takes) {
        EXPECT_TRUE(data.coinInfo.hasRecordsToUpload()) << "a record went without the server taking it";
    }

    // Counted once the server is well: what came before had the failing answer.
    server.forgetAnswers();
    const std::size_t failed = GetParam().takes ? 0 : server.requests("coin_info.php").size();
    fish(120);
    EXPECT_TRUE(queuesAreEmpty());
    const std::multiset<std::string> taken = coinRecordsTaken(failed);
    EXPECT_FALSE(taken.empty());
    EXPECT_EQ(std::set(taken.begin(), taken.end()).size(), taken.size()) << "a record was taken twice";
}

INSTANTIATE_TEST_SUITE_P(
    , AFailingServer,
    testing::Values(Failure{"Slow", {R"({"code": 0, "data": {}})", 200, std::chrono::seconds(3)}, true},
                    Failure{"Silent", {"", 200, std::chrono::minutes(10)}}, Failure{"Error", {"oops", 500}},
                    Failure{"Garbage", {"\x01{not json", 200, {}, true}}),
    [](const testing::TestParamInfo<Failure>& failure) { return failure.param.name; });

}  // namespace
}  // namespace lagoon
