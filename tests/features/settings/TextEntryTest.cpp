/*
 * Types into the redemption and nickname dialogs and answers their requests from a test server.
 * The helpers go in a fixed order: open(), type(), confirm(), then settle() to let the reply
 * arrive. Between confirm() and settle() a request is still under way, and there the tests tap
 * twice, edit the text or close the dialog. What counts afterwards is how many requests were sent,
 * what they carried and what the player's data holds.
 */
#include "features/settings/NicknameLayer.h"
#include "features/settings/RedemptionCode.h"
#include "foundation/helper/GameHelper.h"
#include "support/ServerTest.h"

namespace lagoon {
namespace {

using testing::ElementsAre;

class TextEntry : public ServerTest {
protected:
    void open(const Ref<Node>& dialog) {
        Director::shared().runningScene()->addChild(dialog);
        driver().wait(0.5f);
    }

    // The newline ends the entry, so the confirm button can be tapped next.
    void type(std::string_view text) {
        driver().tap(*driver().first<EditBox>());
        driver().type(std::string(text) + "\n");
    }

    /// The reply is held back until `settle`, by its delay.
    void willAnswer(const std::string& script, std::string body) {
        server.answer(script, {.body = std::move(body), .delay = std::chrono::milliseconds(400)});
    }

    void confirm() {
        // Clears the message of an earlier try, so that one seen later belongs to this tap.
        GameHelper::hideMessage();
        driver().tap("ym_rec");
    }

    bool isOpen() {
        // A dialog that is closing gets half a second to leave before it is looked for.
        driver().wait(0.5f);
        return driver().first<TextEntryDialog>() != nullptr;
    }
};

using Redemption = TextEntry;

constexpr const char* kGifts =
    R"({"code":0,"data":{"content":[{"name":"1001","num":"300","type":"other"}]}})";

TEST_F(Redemption, AGoodCodeIsSentOnceAsTypedAndPays) {
    signUp();
    willAnswer("compensate.php", kGifts);
    const long coins = data.getUserCoins();
    open(RedemptionCode::create());
    // Only the first eight characters are kept, "a&ac=x12". Sent unescaped, the & would split the
    // code and add a second "ac" next to useExchangeCode.
    type("a&ac=x12TOOLONG");
    confirm();
    // The reply is still held back, so this second tap must not send another request.
    confirm();
    settle();

    const auto requests = server.requests("compensate.php");
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].params.at("code"), "a&ac=x12");
    EXPECT_EQ(requests[0].params.at("ac"), "useExchangeCode");
    EXPECT_EQ(data.getUserCoins(), coins + 300);
    EXPECT_FALSE(isOpen());
    EXPECT_TRUE(driver().sees("兑换的礼物："));
}

TEST_F(Redemption, EveryFailureLeavesItOpenAndReadyForAnotherTry) {
    const long coins = data.getUserCoins();
    open(RedemptionCode::create());
    confirm();
    EXPECT_TRUE(driver().sees("请输入兑换码"));
    type("ABC123");
    confirm();  // There is no account yet.
    signUp();

    // A null message means that no particular text is expected. The second reply lists a gift
    // along with its error code, and that gift must not be paid.
    const std::pair<const char*, const char*> failures[]{
        {R"({"code":540107})", "兑换码错误"},
        {R"({"code":540108,"data":{"content":[{"name":"1001","num":"300"}]}})", "兑换码已使用"},
        {"", nullptr},
        {"<html>", nullptr},
        {R"({"code":500,"data":{"why":"down"}})", nullptr},
    };
    for (const auto& [reply, message] : failures) {
        server.answer("compensate.php", {reply});
        confirm();
        settle();
        ASSERT_TRUE(isOpen()) << reply;
        EXPECT_TRUE(!message || driver().sees(message)) << reply;
    }
    // One request for each reply in the table: the empty code and the try without an account sent
    // none.
    EXPECT_EQ(server.requests("compensate.php").size(), std::size(failures));
    EXPECT_EQ(data.getUserCoins(), coins);
}

TEST_F(Redemption, GiftsThatComeAfterClosingAreStillGranted) {
    signUp();
    willAnswer("compensate.php", kGifts);
    const long coins = data.getUserCoins();
    open(RedemptionCode::create());
    type("ABC123");
    confirm();
    // Closes the dialog while its request is under way. The gift must not depend on the dialog
    // being there.
    driver().tap("achievement_close");
    EXPECT_FALSE(isOpen());
    settle();
    EXPECT_EQ(data.getUserCoins(), coins + 300);
}

class Nickname : public TextEntry, public NicknameLayerProtocol {
protected:
    void nicknameLayerDidEnd(bool changed) override { endings.push_back(changed); }
    // One entry for each ended dialog, true if the name was changed.
    std::vector<bool> endings;
};

TEST_F(Nickname, TheNameThatWasSentIsKeptForGood) {
    signUp();
    willAnswer("userName.php", R"({"data":{"ok":1}})");
    open(NicknameLayer::create(this));
    type("小鱼 &Co");
    confirm();
    // Erases two characters after the name was sent. The name kept must be the one in the request,
    // not what the field holds when the reply comes.
    type("\b\b");
    confirm();
    settle();

    ASSERT_EQ(server.requests("userName.php").size(), 1u);
    EXPECT_EQ(server.requests("userName.php")[0].params.at("name"), "小鱼 &Co");
    EXPECT_EQ(data.user.getUserName(), "小鱼 &Co");
    EXPECT_TRUE(shows("name_success"));
    EXPECT_FALSE(isOpen());
    EXPECT_THAT(endings, ElementsAre(true));

    // Once a name is set, the dialog shows the player's ID and offers no field to type in.
    open(NicknameLayer::create(this));
    EXPECT_TRUE(driver().sees("Your ID: 4711"));
    EXPECT_FALSE(driver().first<EditBox>());
}

TEST_F(Nickname, EachRefusalIsExplainedAndNoneBlocksTheNextTry) {
    open(NicknameLayer::create(this));
    confirm();
    EXPECT_TRUE(shows("no_name"));
    type("Skipper");
    confirm();  // There is no account yet.
    signUp();
    setOnline(false);
    confirm();
    EXPECT_TRUE(shows("iapNerworkError"));
    setOnline(true);

    const std::pair<const char*, const char*> refusals[]{
        {"", "name_fail"},
        {R"({"msg":"x IOSUserGame::updateUserName name is not unique","data":{"a":1}})",
         "gift_code_nick_exist"},
        {R"({"msg":-1,"data":{"a":1}})", "name_illegal"},
        {R"({"code":0})", "name_fail"},
    };
    for (const auto& [reply, key] : refusals) {
        server.answer("userName.php", {reply});
        confirm();
        settle();
        EXPECT_TRUE(shows(key)) << reply;
    }
    EXPECT_EQ(data.user.getUserName(), "");
    GameHelper::hideMessage();
    driver().tap("achievement_close");
    // None of the refusals ended the dialog. Only closing it reports, once, that nothing changed.
    EXPECT_THAT(endings, ElementsAre(false));
}

}  // namespace
}  // namespace lagoon
