/*
 * Keeps volumes and switches as texts in one dictionary and passes switch changes on to what they
 * govern. kSwitches ties each type to its key and its two defaults, and reading and writing both
 * look a switch up there; a type without an entry reads as false and is not stored. Loading writes
 * defaults only when there is no saved section at all.
 */
#include "data/records/DataClassConfig.h"

#include "data/StoredNumbers.h"
#include "foundation/codes/Notifications.h"
#include "foundation/device/AndroidSDKHelper.h"
#include "foundation/helper/GameHelper.h"

namespace lagoon {
namespace {

constexpr float kDefaultVolume = 0.5f;
constexpr std::string_view kMusicVolume = "musicVolume";
constexpr std::string_view kEffectVolume = "effectVolume";

// whenAbsent answers for a key missing from the stored settings; forNewPlayer is written when
// there are no settings yet. They differ for ScreenShot: true for the first, false for the second.
struct Switch {
    ConfigBoolType type;
    std::string_view key;
    bool whenAbsent;
    bool forNewPlayer;
};

constexpr std::array kSwitches{
    Switch{ConfigBoolType::ScreenShot, "screenShot", true, false},
    Switch{ConfigBoolType::InterfaceDes, "interfaceDes", true, true},
    Switch{ConfigBoolType::IconTitle, "iconTitle", false, false},
    Switch{ConfigBoolType::RemindLotto, "remindLotto", true, true},
    Switch{ConfigBoolType::RemindActivity, "remindActivity", true, true},
    Switch{ConfigBoolType::RemindKingOfFight, "remindKingOfFight", true, true},
};

const Switch* findSwitch(ConfigBoolType type) {
    const auto found = std::ranges::find(kSwitches, type, &Switch::type);
    return found == kSwitches.end() ? nullptr : &*found;
}

float volumeOf(const Value& stored) {
    return stored.isNone() ? kDefaultVolume : floatValueFromString(stored, 0);
}

std::string volumeText(float volume) {
    // Values out of range are not clamped to the nearer end: 1.5 is stored as 0.5, and so is NaN,
    // which fails both comparisons.
    return StringFromFloatValue(volume >= 0 && volume <= 1 ? volume : kDefaultVolume);
}

void switchReminder(ConfigBoolType type, bool on) {
    if (type == ConfigBoolType::RemindLotto) GameHelper::enableReminderForLotto(on);
    if (type == ConfigBoolType::RemindActivity) GameHelper::enableReminderForChallenge(on);
    if (type == ConfigBoolType::RemindKingOfFight)
        AndroidSDKHelper::sharedHelper().enableUmengPushTag(AndroidSDKHelper::PushTag::FightResult, on);
}

}  // namespace

void DataClassConfig::load(const Dictionary& section) {
    config_ = orEmpty(section);
    if (section) return;
    setMusicVolume(kDefaultVolume);
    setEffectVolume(kDefaultVolume);
    // The three reminders start as true, which is also their value when absent, so
    // setBoolForType() sees no change and switches none of them here.
    for (const Switch& entry : kSwitches) setBoolForType(entry.type, entry.forNewPlayer);
}

float DataClassConfig::getMusicVolume() const { return volumeOf(config_[kMusicVolume]); }

void DataClassConfig::setMusicVolume(float volume) { config_.set(kMusicVolume, volumeText(volume)); }

float DataClassConfig::getEffectVolume() const { return volumeOf(config_[kEffectVolume]); }

void DataClassConfig::setEffectVolume(float volume) { config_.set(kEffectVolume, volumeText(volume)); }

bool DataClassConfig::getBoolForType(ConfigBoolType type) const {
    const Switch* entry = findSwitch(type);
    return entry && BoolValueFromString(config_[entry->key], entry->whenAbsent);
}

void DataClassConfig::setBoolForType(ConfigBoolType type, bool value) {
    const Switch* entry = findSwitch(type);
    if (!entry) return;
    if (type == ConfigBoolType::IconTitle) {
        // Sent even if the value stays the same; true means that the titles are hidden.
        postNotification(notice::kHomeSettingMenuTitle, Dictionary{{"hidden", StringFromBoolValue(value)}});
    }
    // Has to come before the store: afterwards the old and new values would be equal and no
    // reminder would be switched.
    if (value != getBoolForType(type)) switchReminder(type, value);
    config_.set(entry->key, StringFromBoolValue(value));
}

}  // namespace lagoon
