#pragma once

#include "foundation/Prelude.h"

namespace lagoon {

/// The switches of the settings.
enum class ConfigBoolType {
    ScreenShot = 1,
    InterfaceDes,
    IconTitle,
    RemindLotto,
    RemindActivity,
    RemindKingOfFight
};

/// The player's settings: two volumes and six switches.
class DataClassConfig {
public:
    void load(const Dictionary& section);
    Dictionary wrapConfigInfo() const { return config_; }

    // From 0 to 1; anything else is stored as the default, 0.5.
    float getMusicVolume() const;
    void setMusicVolume(float volume);
    float getEffectVolume() const;
    void setEffectVolume(float volume);

    bool getBoolForType(ConfigBoolType type) const;
    /// Also tells whatever the switch governs: the menu titles, a reminder or a push tag.
    void setBoolForType(ConfigBoolType type, bool value);

private:
    Dictionary config_;
};

}  // namespace lagoon
