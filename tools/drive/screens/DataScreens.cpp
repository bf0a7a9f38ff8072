/*
 * Shows prompts and messages that stored data or a server reply brings up. All but the damaged
 * save go through overBattle, which opens the battle, runs a callback and puts the node it returns
 * on top. Where a prompt needs data, the callback first feeds it to the shared managers and then
 * asks for the node. A callback may return null when the call itself brings up the answer. The
 * damaged save goes its own way, since its file has to exist before the game launches.
 */
#include "data/DataManager.h"
#include "data/gifts/GiftItem.h"
#include "drive/Registry.h"
#include "engine/io/KeyValueStore.h"
#include "foundation/helper/GameHelper.h"
#include "net/HttpManager.h"
#include "net/broadcast/BroadcastController.h"
#include "net/update/VersionUpdateController.h"

namespace lagoon {
namespace {

using Screen = std::function<void(Driver&)>;

constexpr int kOnTop = 100;

std::string either(const char* chinese, const char* english) {
    return GameHelper::isChinese() ? chinese : english;
}

/// The battle, with whatever `open` shows or answers on top of it.
Screen overBattle(std::function<Ref<Node>()> open, float seconds = 0.8f) {
    // The lambda keeps copies of open and seconds, since it runs after overBattle has returned.
    // Language and data are therefore read when the screen is shown, not when the table is built.
    return [open, seconds](Driver& driver) {
        driver.showScreen("battle");
        // failedPayment and failedRequest return null, so nothing is added for them and only the
        // wait follows.
        if (const Ref<Node> node = open()) Director::shared().runningScene()->addChild(node, kOnTop);
        driver.wait(seconds);
    };
}

Screen giftPrompt(std::size_t count, bool closable = true) {
    return overBattle([count, closable] {
        std::vector<GiftItem> items{GiftItem::coins(24000), GiftItem::diamonds(150), {1, 2, "prop"},
                                    {304, 1, "bait"},       {103, 3, "card"},        {607, 1, "badge"},
                                    {101, 0, "title"},      {401, 5, "gem"},         {1401, 0, "newWeapon"},
                                    {1003, 10, "other"}};
        // Keeps the first count gifts: 3 leaves the coins, the diamonds and the prop, and 10 keeps
        // the whole list. A larger count would add default-made items.
        items.resize(count);
        return GameHelper::showGiftWithArrary(giftList(items), nullptr,
                                              either("恭喜你获得以下奖励", "These are yours!"), closable);
    });
}

Ref<Node> phoneCreditPrompt() {
    // The gift below names the same key, customPhone, so the number is stored before the prompt is
    // built.
    KeyValueStore::shared().setText("customPhone", "13800000000");
    return GameHelper::showGiftWithArrary(giftList({{GiftItem::kPhoneCredit, 30, "customPhone"}}), nullptr,
                                          "", true);
}

Screen updateDialog(bool forced) {
    return overBattle([forced] {
        const std::string news = either(
            "1. 新增两片海域\n2. 炮台更强，鱼群更多\n3. 修复了若干问题",
            "1. Two new seas to fish in\n2. Stronger cannons and larger shoals\n3. Many small repairs");
        // The news is put in the data manager before initData, and both come before the dialog is
        // generated.
        DataManager::sharedManager().versionUpdate.setVersionUpdateData({{"update_desc", news}});
        VersionUpdateController::sharedController().initData();
        return VersionUpdateController::sharedController().generateUpdateDialog(forced, {});
    });
}

Screen broadcastBoard(int background) {
    const auto open = [background] {
        const std::string news =
            either("<font color='#ffd24a'>海风</font>一炮捕获了金色鲸鱼！",
                   "<font color='#ffd24a'>Marina</font> caught a golden whale in one shot!");
        Array lines;
        for (const char* id : {"a", "b", "c"}) {
            // Each line of the board is an array of its own, here with a single dictionary in it.
            lines.append(Array::of(
                {Dictionary{{"id", id}, {"content", news}, {"box_color", StringFromIntValue(background)}}}));
        }
        DataManager::sharedManager().setFishID("1");
        DataManager::sharedManager().broadcast.setBroadcastData({{"notices", lines}});
        BroadcastController& board = BroadcastController::sharedController();
        board.prepare();
        board.broadcastDataDidReceive();
        return board.getMainContainer();
    };
    return overBattle(open, 4.3f);
}

Ref<Node> failedPayment() {
    HttpManager::sharedManager().validateResult("unknown", "", 0);
    return nullptr;
}

Ref<Node> failedRequest() {
    HttpManager::sharedManager().request("", {}, {.showLoading = true});
    return nullptr;
}

void startWithDamagedSave(Driver& driver) {
    // Written before launch, so that the game finds the bad file as it starts. The wait below ends
    // when the message that names GameData0.damaged is seen.
    DataManager::writeFile("damaged", "GameData0");
    driver.launch();
    const std::string message = GameHelper::formatStringByKey("save_set_aside", "GameData0.damaged");
    driver.waitUntil("the message", [&] { return driver.sees(message); });
    driver.wait(1.5f);
}

const Screens kScreens{
    {"gift-prompt", giftPrompt(3)},
    {"gift-prompt-passing", giftPrompt(1, false)},
    {"gift-prompt-six", giftPrompt(6)},
    {"gift-prompt-many", giftPrompt(10)},
    {"gift-prompt-phone-credit", overBattle(phoneCreditPrompt)},
    {"update-dialog", updateDialog(false)},
    {"update-dialog-forced", updateDialog(true)},
    {"kick-out", overBattle([] { return GameHelper::showKickOutPrompt(); })},
    {"broadcast-board", broadcastBoard(BroadcastLine::kPlain)},
    {"broadcast-board-festive", broadcastBoard(BroadcastLine::kFestive)},
    {"payment-unconfirmed", overBattle(failedPayment)},
    {"network-failure", overBattle(failedRequest)},
    {"save-set-aside", startWithDamagedSave},
};

}  // namespace
}  // namespace lagoon
