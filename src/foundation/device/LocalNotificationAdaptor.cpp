/*
 * Turns each kind of alarm into a call of the activity method that sets or cancels it. The
 * enableLocalNoteFor functions prepare the text and hand over to enableLocalNote, which finds the
 * method by the alarm's number. The method table must therefore keep the order of the Alarm enum.
 */
#include "foundation/device/LocalNotificationAdaptor.h"

#include <array>
#include <ranges>

#include <fmt/format.h>

#include "platform/Activity.h"

namespace lagoon {
namespace {

/// By Alarm, and spelt as the activity spells them.
constexpr std::array<std::string_view, 5> kAlarmMethods{"setupAlarmForLotto", "setupAlarmForChallenge",
                                                        "setupAlarmForNewPlayerGift", "steupAlarmForSignGift",
                                                        "setupAlarmForGiveCoins"};

}  // namespace

void LocalNotificationAdaptorForAndroid::enableLocalNote(Alarm alarm, bool on, std::string_view text) {
    // The cast turns a negative number into a huge one, so the single comparison below rejects
    // stray values at both ends.
    const auto index = static_cast<std::size_t>(alarm);
    if (index < kAlarmMethods.size())
        platform::call({kAlarmMethods[index], "(ZLjava/lang/String;)V"}, {on, std::string(text)});
}

void LocalNotificationAdaptorForAndroid::enableLocalNoteForLotto(bool on) {
    enableLocalNote(Alarm::Lotto, on, "");
}

void LocalNotificationAdaptorForAndroid::enableLocalNoteForChallenge(bool on) {
    enableLocalNote(Alarm::Challenge, on, "");
}

void LocalNotificationAdaptorForAndroid::enableLocalNoteForNewPlayerGift(bool on, int days) {
    if (days <= 0) return;
    // The days count from 0: for 3 the text is "0,1,2".
    enableLocalNote(Alarm::NewPlayerGift, on, fmt::format("{}", fmt::join(std::views::iota(0, days), ",")));
}

void LocalNotificationAdaptorForAndroid::enableLocalNoteForSignGift(bool on, std::string_view days) {
    // An empty list sends nothing, even when the call is meant to switch the alarm off.
    if (!days.empty()) enableLocalNote(Alarm::SignGift, on, days);
}

void LocalNotificationAdaptorForAndroid::enableLocalNoteForGiveCoins(bool on, std::string_view text) {
    enableLocalNote(Alarm::GiveCoins, on, text);
}

}  // namespace lagoon
