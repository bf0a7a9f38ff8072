/*
 * Holds what is known about a newer version, with the stored data as its one source. The
 * constructor loads what an earlier run stored, so the getters can answer before the server does.
 * A new reply is written to the store and read back through initData.
 */
#include "net/update/VersionUpdateController.h"

#include "data/DataManager.h"
#include "foundation/helper/GameHelper.h"
#include "net/HttpManager.h"
#include "net/update/UpdateDialog.h"

namespace lagoon {

VersionUpdateController& VersionUpdateController::sharedController() {
    static Immortal<VersionUpdateController> instance;
    return *instance;
}

void VersionUpdateController::initData() {
    const Dictionary stored = DataManager::sharedManager().versionUpdate.getVersionUpdateData();
    if (stored.empty()) return;
    needUpdate_ = BoolValueFromString(stored["need_update"]);
    // 1 offers a button and 2 a dialog; any other number matches neither query.
    showUpdate_ = Offer{IntValueFromString(stored["show_update"])};
    forceUpdate_ = BoolValueFromString(stored["force_update"]);
    inRangeTest_ = BoolValueFromString(stored["in_range_test"]);
    checkForeignUpdate_ = BoolValueFromString(stored["check_forgin_update"]);
    url_ = stored["url"].text();
    description_ = stored["update_desc"].text();
}

void VersionUpdateController::updateConfigData() {
    HttpManager::sharedManager().updateVersionConfigData(
        getVersionString(), [this](const std::string& reply) {
            const Dictionary version = ServerReply(reply).data();
            // A reply without data leaves the stored and the loaded values as they were.
            if (!version) return;
            DataManager::sharedManager().versionUpdate.setVersionUpdateData(version);
            initData();
        });
}

std::string VersionUpdateController::getVersionString() {
    // Version code 12 gives "120000", as the two lower parts are fixed at 0.
    return formatText("%d%02d%02d", GameHelper::getVersionCode(), 0, 0);
}

Ref<Node> VersionUpdateController::generateUpdateDialog(bool forced, DialogCallback callback) {
    return make<UpdateDialog>(description_, url_, forced, std::move(callback));
}

}  // namespace lagoon
