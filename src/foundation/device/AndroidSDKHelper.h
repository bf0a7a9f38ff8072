#pragma once

namespace lagoon {

/// Tells the push service who the player is and what to send. Nothing happens without a server account.
class AndroidSDKHelper {
public:
    enum class PushTag : int {
        AsyncFight = 1,   ///< Kept by the activity.
        FightResult = 2,  ///< Kept by the game server, which marks those who turned it off.
    };

    static AndroidSDKHelper& sharedHelper();

    void setupUmengPushAlias() const;
    /// Sets both tags from the player's level and settings.
    void setupUmengPushTag() const;
    void enableUmengPushTag(PushTag tag, bool on) const;
};

}  // namespace lagoon
