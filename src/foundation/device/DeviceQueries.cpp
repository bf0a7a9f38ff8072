// GameHelper: what the activity knows of the device, and what the publisher says of our channel.

#include "data/identity/FetionController.h"
#include "foundation/device/UMengParameterLoader.h"
#include "foundation/helper/GameHelper.h"
#include "foundation/text/JsonParser.h"
#include "platform/Activity.h"

namespace lagoon {
namespace {

// The first four methods belong to the Java class; kGetCarrier leaves the kind at its default.
constexpr auto kStatic = platform::Method::Kind::Static;
constexpr platform::Method kGetVersionCode{"getVersionCode", "()I", kStatic};
constexpr platform::Method kGetVersionName{"getVersionName", "()Ljava/lang/String;", kStatic};
constexpr platform::Method kGetDeviceInfo{"getDeviceInfo", "()Ljava/lang/String;", kStatic};
constexpr platform::Method kVibrate{"Vibrator", "(I)V", kStatic};
constexpr platform::Method kGetCarrier{"getSPCode", "()I"};

/// Our entry of an online parameter that holds a JSON list for each channel.
Array channelList(std::string_view key) {
    // The parameter is an object keyed by channel name, and only our channel's value is taken, as
    // a list.
    return JsonParser::infoFromString(UMengParameterLoader::load(key))[GameHelper::AppChannelID.name].array();
}

}  // namespace

int GameHelper::getVersionCode() {
    // Falls back to 1 when the activity gives no answer, as getVersionName falls back to "1.0".
    const int code = platform::ask<int>(kGetVersionCode).value_or(1);
    logDebug("get_version_code:%d", code);
    return code;
}

std::string GameHelper::getVersionName() {
    return platform::ask<std::string>(kGetVersionName).value_or("1.0");
}

int GameHelper::getSPCode() { return platform::ask<int>(kGetCarrier).value_or(SP_CODE_UNKNOWN); }

Dictionary GameHelper::getDeviceInfo() {
    // The order of the fields in the activity's comma-separated answer. Unused holds the place of
    // a field that is not read, and FieldCount comes to 5.
    enum Field { Model, Unused, SystemName, SystemVersion, PhoneNumber, FieldCount };

    // The fallback has five fields too, so it passes the count test below and fills the entries
    // with "none".
    const std::string answer =
        platform::ask<std::string>(kGetDeviceInfo).value_or("none,none,none,none,none");
    // The last field is the player's phone number, which has no place in a log.
    logDebug("deviceInfoString:%s", answer.substr(0, answer.rfind(',')));

    Dictionary info;
    // Fields are known by position alone, so any other count, such as six when a model name
    // contains a comma, leaves all these entries out instead of storing shifted ones.
    if (const auto fields = componentsSeparatedByString(answer, ","); fields.size() == FieldCount) {
        info.set(DEVICE_NAME, "none");
        info.set(DEVICE_MODEL, fields[Model]);
        info.set(DEVICE_LOCALIZED_MODEL, "none");
        info.set(DEVICE_SYSTEM_NAME, fields[SystemName]);
        info.set(DEVICE_SYSTEM_VERSION, fields[SystemVersion]);
        info.set(DEVICE_PHONE_NUMBER, fields[PhoneNumber]);
    }
    // Set outside the test, so the identifier is there even when the answer could not be split.
    info.set(DEVICE_UNIQUE_IDENTIFIER, FetionController::getInstance().getUniqueID());
    return info;
}

void GameHelper::setVibrator(int milliseconds) { platform::call(kVibrate, {milliseconds}); }

std::string GameHelper::getOnlineParameter(std::string_view key) { return UMengParameterLoader::load(key); }

bool GameHelper::trySilentUpdate(std::string_view version) {
    // The version must equal an entry of the list; there is no comparison of older and newer.
    return channelList("silent_update").contains(version);
}

bool GameHelper::isNeedFroceUpdataVersion(std::string_view version) {
    return channelList("force_update_list").contains(version);
}

int GameHelper::forceCheckUpdate(int index) {
    // The list is read by position here, not searched, and the entry is turned from text into a
    // number.
    return IntValueFromString(channelList("ee68484d65a09d47")[index]);
}

// Only the value 1 counts as passed.
bool GameHelper::isPassReview() { return UMengParameterLoader::loadInt("pass_review_1_0_0") == 1; }

}  // namespace lagoon
