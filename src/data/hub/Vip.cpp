/*
 * Keeps the VIP figures in vipInfo and turns them into numbers as they are read. The reset and the
 * update both run over kVipFields, so a field missing from that list is not written by either.
 */
#include "data/DataManager.h"
#include "foundation/text/ValueText.h"

namespace lagoon {
namespace {

constexpr std::array<std::string_view, 9> kVipFields{
    "rmb",      "vip_level",      "level_up_progress", "sail_speed_up", "refresh_weapon",
    "free_gem", "free_lock_sail", "free_gem_num",      "next_level_rmb"};

}  // namespace

void DataManager::setVipData() {
    for (const std::string_view field : kVipFields) vipInfo.set(field, "0");
}

void DataManager::setVipDataWithDic(const Dictionary& values) {
    for (const std::string_view field : kVipFields) {
        // Fields that the dictionary leaves out keep their old value, and keys outside kVipFields
        // are dropped.
        if (values.contains(field)) vipInfo.set(field, values[field]);
    }
}

int DataManager::getVipRmb() const { return IntValueFromString(vipInfo["rmb"]); }
int DataManager::getVipLevel() const { return IntValueFromString(vipInfo["vip_level"]); }
int DataManager::getVipNextLevelRmb() const { return IntValueFromString(vipInfo["next_level_rmb"]); }
float DataManager::getVipLevelUpProgress() const {
    // Stored in percent, answered as a fraction: "45" becomes 0.45.
    return floatValueFromString(vipInfo["level_up_progress"], 0) / 100;
}
int DataManager::getVipSailSpeed() const { return IntValueFromString(vipInfo["sail_speed_up"]); }
int DataManager::getVipFreeLockSail() const { return IntValueFromString(vipInfo["free_lock_sail"]); }
int DataManager::getVipFreeGemNum() const { return IntValueFromString(vipInfo["free_gem_num"]); }
bool DataManager::getVipRefreshWeapon() const { return IntValueFromString(vipInfo["refresh_weapon"]) > 0; }
bool DataManager::getVipFreeGemTimes() const { return IntValueFromString(vipInfo["free_gem"]) > 0; }

}  // namespace lagoon
