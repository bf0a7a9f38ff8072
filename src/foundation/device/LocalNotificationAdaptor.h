#pragma once

#include <string_view>

namespace lagoon {

/// Sets and cancels the activity's local alarms, which call the player back to the game.
class LocalNotificationAdaptorForAndroid {
public:
    enum class Alarm : int { Lotto, Challenge, NewPlayerGift, SignGift, GiveCoins };

    static void enableLocalNote(Alarm alarm, bool on, std::string_view text);

    static void enableLocalNoteForLotto(bool on);
    static void enableLocalNoteForChallenge(bool on);
    /// One alarm on each of the next `days` days; nothing for none.
    static void enableLocalNoteForNewPlayerGift(bool on, int days);
    /// `days` are day numbers joined by commas; nothing for none.
    static void enableLocalNoteForSignGift(bool on, std::string_view days);
    /// `text` is "coins,hour,minute".
    static void enableLocalNoteForGiveCoins(bool on, std::string_view text);
};

/// The alarms that the game raises on this platform: those of the lottery and the challenge are left out.
class LocalNotificationAdaptor : private LocalNotificationAdaptorForAndroid {
public:
    static void enableLocalNoteForLotto(bool /*on*/) {}
    static void enableLocalNoteForChallenge(bool /*on*/) {}
    using LocalNotificationAdaptorForAndroid::enableLocalNoteForGiveCoins;
    using LocalNotificationAdaptorForAndroid::enableLocalNoteForNewPlayerGift;
    using LocalNotificationAdaptorForAndroid::enableLocalNoteForSignGift;
};

}  // namespace lagoon
