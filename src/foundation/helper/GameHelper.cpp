// GameHelper: the object itself, its notifications and the wall clock.

#include "foundation/helper/GameHelper.h"

#include "engine/io/Files.h"
#include "engine/net/Http.h"
#include "foundation/codes/Notifications.h"
#include "foundation/helper/MusicPlayer.h"

namespace lagoon {
namespace {

void postBalance(std::string_view name, std::optional<int> amount) {
    engine::postNotification(name, amount ? Value(StringFromIntValue(*amount)) : Value());
}

}  // namespace

// The music player sets the default volumes as it comes to be.
GameHelper::GameHelper() { MusicPlayer::shared(); }

GameHelper& GameHelper::sharedHelper() {
    static Immortal<GameHelper> helper;
    return *helper;
}

void GameHelper::postUpdateCoinNote(std::optional<int> amount) {
    postBalance(notice::kCoinDidChange, amount);
}

void GameHelper::postUpdateDiamondNote(std::optional<int> amount) {
    postBalance(notice::kDiamondDidChange, amount);
}

void GameHelper::postUpdateGemNote(std::optional<int> amount) { postBalance(notice::kGemDidChange, amount); }

void GameHelper::postUpdateLuckBox() { engine::postNotification(notice::kLuckBox); }

void GameHelper::postAutomaticFightLayer() { engine::postNotification(notice::kAutomaticFightLayer); }

void GameHelper::postNotificationDelay(std::string_view name, const Value& text) {
    constexpr float kDelaySeconds = 0.01f;
    const Ref<Scene> scene = Director::shared().runningScene();
    if (!scene) return engine::postNotification(name, text);

    const Dictionary note{{"name", name}};
    note.set("data", text);
    scene->after(kDelaySeconds, [note] { postNotification(note); });
}

void GameHelper::postNotification(const Value& note) {
    if (note["name"].isText()) engine::postNotification(note["name"].text(), note["data"]);
}

void GameHelper::onHttpRequestCompleted(const HttpResponse& response, std::string_view notification,
                                        std::string_view stem) {
    // The stem is the server's word, and must not lead out of our folder.
    if (!Files::isPlainName(stem)) return;
    const std::string path = fmt::format("{}{}.png", Files::writableDirectory(), stem);
    // A failed download is stored and announced too: the shop counts the announcements.
    if (!Files::write(path, response.body)) return;
    logDebug("%s", stem);
    engine::postNotification(notification, path);
}

bool GameHelper::compareWithTime(int hour, int minute) {
    const UnixTime now = Clock::now();
    LocalTime then = Clock::toLocal(now);
    then.hour = hour;
    then.minute = minute;
    return now >= Clock::fromLocal(then);
}

bool GameHelper::compareWithDate(int month, int day) {
    const UnixTime now = Clock::now();
    LocalTime then = Clock::toLocal(now);
    then.month = month + 1;
    then.day = day;
    return now > Clock::fromLocal(then);
}

}  // namespace lagoon
