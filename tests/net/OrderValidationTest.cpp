/*
 * Follows paid orders from the local list through the server's check of the receipt to the credit
 * or the removal. Two orders wait at the start of each test, and the player owns 10 diamonds. The
 * status in the reply decides: 1 credits the order, 0 has it asked about again and 2 removes it
 * without credit.
 */
#include "platform/Analytics.h"
#include "support/ServerTest.h"

namespace lagoon {
namespace {

using testing::ElementsAre;

constexpr int kMobileMarket = 0, kAlipay = 1, kUnicom = 3;
constexpr int kDiamondPack = 0;  // 500 diamonds
constexpr int kLargerPack = 1;   // 1,100

class OrderValidation : public ServerTest {
protected:
    void SetUp() override {
        ServerTest::SetUp();
        // The order of these lines matters: "new" is added last, so it is the one that
        // validateLastOrder() takes first.
        data.addOrder(kLargerPack, "more diamonds", 2, "old", 0);
        data.addOrder(kDiamondPack, "diamonds", 1, "new", 0);
    }

    void answerWithStatus(int status) {
        server.answer("receipt.php", {formatText(R"({"code": 0, "data": {"verify_status": %d}})", status)});
    }
    // A negative index means that the order is no longer in the list.
    bool isPending(std::string_view order) { return data.getProductIndexByOrderId(order) >= 0; }
    int checks() const { return static_cast<int>(server.requests("receipt.php").size()); }
};

TEST_F(OrderValidation, AConfirmedPaymentIsCreditedOnce) {
    signUp();
    answerWithStatus(1);
    Director::shared().pause();
    http.validateResult("code", "mm&1", "", kMobileMarket);
    EXPECT_TRUE(shows("being_now"));
    EXPECT_EQ(data.getUserDiamonds(), 10);
    // A check is already under way, so this call must not lead to a second request or a second
    // credit.
    http.validateLastOrder();
    play(1);
    EXPECT_TRUE(shows("validate_succeeded"));
    play(10);
    // The ampersand in "mm&1" has to arrive as %26, or it would split the parameter in two.
    EXPECT_THAT(queries("receipt.php"),
                ElementsAre("fh_id=4711&trade_no=new&order_id=mm%261&trade_id=empty&order_type=1&id=1"));
    EXPECT_EQ(data.getUserDiamonds(), 510);
    EXPECT_TRUE(!isPending("new") && isPending("old"));
}

TEST_F(OrderValidation, CreditAtOnceGoesToTheOrderThatWasPaid) {
    http.validateResult("unknown", "BUY_NON_CONSUME_PRODUCT", kUnicom);
    EXPECT_TRUE(shows("validate_failed"));
    EXPECT_EQ(data.orderInfo.size(), 2);

    // With this parameter at 1 the credit needs no reply: the older order holds two packs of
    // 1,100, so 10 becomes 2,210.
    platform::Analytics::setConfigParam("3EB83C56E1BF4099", "1");
    http.validateResult("old", "trade", kUnicom);
    EXPECT_EQ(data.getUserDiamonds(), 10 + 2 * 1100);
    EXPECT_TRUE(isPending("new") && !isPending("old"));
}

TEST_F(OrderValidation, APaymentOutlastsAMissingAccountACrashAndASilentServer) {
    http.validateResult("new", "", kAlipay);
    EXPECT_TRUE(shows("sever_error"));
    data.intializeData("0");  // without a last save
    signUp();
    server.answer("receipt.php", {"", 500});
    http.validateLastOrder();
    // After a failed reply a whole minute brings no further request; the order stays, and the next
    // validateLastOrder() asks again.
    play(60);
    EXPECT_THAT(queries("receipt.php"), ElementsAre("fh_id=4711&ac=getAliStatue&trade_no=new&id=1"));

    answerWithStatus(1);
    http.validateLastOrder();
    play(4);
    EXPECT_EQ(data.getUserDiamonds(), 510);
}

TEST_F(OrderValidation, AnUnconfirmedOrderIsAskedAboutThirtyTimesEverMoreSlowly) {
    signUp();
    answerWithStatus(0);
    http.validateResult("new", "trade", kUnicom);
    // The first 20 checks take 215 seconds, about 11 each, while the last 10 take 330, about 33
    // each. After the thirtieth the order is given up without credit.
    play(215);
    EXPECT_EQ(checks(), 20);
    play(330);
    EXPECT_EQ(checks(), 30);
    EXPECT_FALSE(isPending("new"));
    EXPECT_EQ(data.getUserDiamonds(), 10);
}

TEST_F(OrderValidation, ARefusedOrderGoesAndTheNextIsLookedAt) {
    signUp();
    answerWithStatus(2);
    http.validateResult("new", "trade", kUnicom);
    play(1.5f);
    EXPECT_TRUE(shows("validate_failed"));
    EXPECT_TRUE(!isPending("new") && isPending("old"));
    // No call is made for the older order; the removal of the first one leads on to it.
    play(3);
    EXPECT_FALSE(isPending("old")) << "it was never paid";
    EXPECT_EQ(data.getUserDiamonds(), 10);
}

}  // namespace
}  // namespace lagoon
