/*
 * Builds the web addresses that an invitation needs: two pictures under the server's root, and a
 * jump link that carries a time-stamped token and the data for opening the game on either
 * platform.
 */
#include "data/identity/FetionController.h"
#include "engine/net/Http.h"
#include "foundation/text/UtilString.h"
#include "net/HttpManager.h"
#include "platform/Settings.h"

namespace lagoon {

std::string FetionController::getImageUrl() const { return HttpManager::rootUrl() + "img/share/960AD.jpg"; }

std::string FetionController::getThumbUrl() const { return HttpManager::rootUrl() + "img/share/256AD.jpg"; }

// The invitation service reads its two Base64 parameters unescaped.
std::string FetionController::getJumpUrl(std::string_view /*unused*/) const {
    const platform::Settings& settings = platform::Settings::current();
    // Taken once, because the token is the MD5 of salt and time: the time sent beside it must be
    // the very text that was hashed, or the two would not match.
    const std::string time = std::to_string(Clock::now());
    const std::string key =
        "time=" + time + "&token=" + UtilString::stringMD5(settings.invitationSalt + time);
    const std::string gameData =
        formatText("iosJumpParam=%s://&androidJumpParam=%s://%s&gameInfo=", settings.iosJumpId,
                   settings.androidJumpScheme, settings.socialAppId);
    return formatText("%s?gamecenterKey=%s&pf=invite&inviteId=%s&gameData=%s", settings.invitationUrl,
                      UtilString::base64Encode(key), Http::percentEncode(userId_),
                      UtilString::base64Encode(gameData));
}

}  // namespace lagoon
