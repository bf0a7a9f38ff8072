// What is to happen to the replies of the calls that are switched off, should they be switched on again.

#include "foundation/helper/GameHelper.h"
#include "net/client/Endpoint.h"

namespace lagoon {

void Endpoint::askForAccount(std::function<void()> then) {
    HttpManager::sharedManager().createNewUser([then = std::move(then)](const std::string& reply) {
        const Dictionary account = ServerReply(reply).data();
        // Without an fh_id in the reply nothing is stored, and the waiting call is dropped.
        if (account["fh_id"].text().empty()) return;
        DataManager& data = DataManager::sharedManager();
        data.setFishID(account["fh_id"].text());
        data.setUserKey(account["user_key"].text());
        data.setGiftCode(account["gift_code"].text());
        data.saveGameData();
        // Runs only after the new id and key are in place and saved, so that the waiting call
        // finds the account.
        then();
    });
}

void HttpManager::getUserServerNum() {
    if (!DataManager::sharedManager().hasAccount()) return;
    getUserServerNum([](const std::string& reply) {
        const Dictionary data = ServerReply(reply).data();
        // A reply without data leaves the earlier number as it was.
        if (data) DataManager::sharedManager().user.setServerNumber(IntValueFromString(data["server_num"]));
    });
}

void HttpManager::updateFeedbackList() {
    const auto store = [](const std::string& reply) {
        // Comes before the reply is examined, so the loading display also goes away when there is
        // no feedback in it.
        GameHelper::hideLoading();
        const Array feedback = ServerReply(reply).data()["feedback"].array();
        if (feedback) DataManager::sharedManager().setFeedbackData(feedback);
    };
    updateFeedbackList(store, false);
}

void DataManager::updataVipInfo() {
    HttpManager::sharedManager().updateVIPInfo([this](const std::string& reply) {
        const Dictionary values = ServerReply(reply).data();
        if (!values) return;
        // The values are stored before the notification goes out, so its observers already read
        // the new ones. Without data neither step happens.
        setVipDataWithDic(values);
        postNotification("ref_vip_title");
    });
}

}  // namespace lagoon
