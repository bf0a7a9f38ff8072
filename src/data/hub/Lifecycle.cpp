/*
 * Loads the saved game into the records of the DataManager, saves it at short intervals and closes
 * it again. gameData_ is the image of the file: loadSections hands its sections to the records,
 * and wrapGameData puts them back before each save. saveFile_ also serves as the switch for
 * saving, since saveGameData does nothing without it. intializeData has to come first; the timers
 * it sets up are paused until enableScheduler is called, and deleteDataManager writes the last
 * state before it lets go of the file.
 */
#include "data/DataManager.h"
#include "data/GameDataSection.h"
#include "data/StoredNumbers.h"
#include "data/storage/GameDataFile.h"
#include "engine/io/KeyValueStore.h"
#include "foundation/codes/Notifications.h"
#include "foundation/helper/GameHelper.h"
#include "net/CoinInfoUploader.h"
#include "net/HttpManager.h"

namespace lagoon {
namespace {

using Section = GameDataSection;

constexpr float kSaveSeconds = 2;
constexpr float kBackupSeconds = 120;
// Counted in performScheduler from the save ticks, without a timer of its own.
constexpr int kUploadLoopSeconds = 300;

/// The sections that are kept as they are stored, without a record class.
struct PlainSection {
    Section section;
    // The pointer to the member lets loading and saving walk the same table.
    Dictionary DataManager::*member;
};

// A line added here is both loaded and saved; nothing else has to be changed for a plain section.
constexpr std::array kPlainSections{
    PlainSection{Section::Badge, &DataManager::badgeInfo},
    PlainSection{Section::BadgeChange, &DataManager::badgeChangeInfo},
    PlainSection{Section::Order, &DataManager::orderInfo},
    PlainSection{Section::MarkTimes, &DataManager::markTimesInfo},
    PlainSection{Section::BuildingUnlock, &DataManager::buildingUnlockInfo},
    PlainSection{Section::Vip, &DataManager::vipInfo},
    PlainSection{Section::GameStatus, &DataManager::gameStatusInfo},
    PlainSection{Section::FeedBack, &DataManager::feedBackInfo},
    PlainSection{Section::GiftCode, &DataManager::giftCodeInfo},
    PlainSection{Section::DebugApk, &DataManager::debugApkInfo},
    PlainSection{Section::UserGuide, &DataManager::userGuideInfo},
    PlainSection{Section::Store, &DataManager::storeInfo},
    PlainSection{Section::Shortcut, &DataManager::shortcutInfo},
    PlainSection{Section::PushTag, &DataManager::pushTagInfo},
};

void logStartingDiamonds(DataClassUser& user) {
    KeyValueStore& store = KeyValueStore::shared();
    const int diamonds = store.getInt(DataClassUser::kInitDiamondCountKey);
    if (diamonds <= 0) return;
    // Cleared as soon as it is read, so the starting diamonds are recorded only once and not at
    // each launch.
    store.setInt(DataClassUser::kInitDiamondCountKey, 0);
    user.addDiamondUsage(false, diamonds, "initDiamondCount");
}

}  // namespace

DataManager::DataManager() = default;
DataManager::~DataManager() = default;

DataManager& DataManager::sharedManager() {
    static Immortal<DataManager> instance;
    return *instance;
}

void DataManager::intializeData(std::string_view userId) {
    // Nothing may be saved while the records are half replaced.
    saveFile_.reset();
    // Held in a local variable until the records are complete, so any saveGameData called on the
    // way has no effect.
    auto file = std::make_unique<GameDataFile>(userId);
    const Dictionary saved = file->load();
    // Having nothing to load is what marks a new game.
    isNewGame_ = !saved;
    gameData_ = orEmpty(saved);
    loadSections();
    addMissingDefaults();
    // From here on saving works again.
    saveFile_ = std::move(file);

    logStartingDiamonds(user);
    if (isNewGame_) {
        CoinInfoUploader::getInstance().appendCoinInfo(CoinInfoUploader::CoinInfoType::NewPlayer,
                                                       DataClassUser::kStartingCoins);
    }
    // Writes the defaults just filled in, before the first upload starts.
    saveGameData();
    upLoadeZipFileGameData();
    enableDataSaveSchedule(true);
    backup_.observe(notice::kFileDidUpload, [this] { upLoadFileResponse(); });
}

void DataManager::loadSections() {
    const auto saved = [this](Section section) { return gameData_[sectionName(section)].dictionary(); };
    // A section that is absent becomes an empty dictionary, so that values can be set in it later.
    for (const auto& [section, member] : kPlainSections) this->*member = orEmpty(saved(section));
    failedOrderInfo = orEmpty(gameData_[sectionName(Section::FailedOrder)].array());
    // The record classes get their section as it is, even when the file has none.
    user.load(saved(Section::User));
    prop.load(saved(Section::Prop));
    luckyDraw.load(saved(Section::LuckBox));
    config.load(saved(Section::Config));
    tutorial.load(saved(Section::Tutorial));
    versionUpdate.load(saved(Section::VersionUpdate));
    mission.load(saved(Section::Mission));
    broadcast.load(saved(Section::Broadcast));
    runActivity.load(saved(Section::RunActivity));
    localizeFile.load(saved(Section::LocalizeFile));
    purchase.load(saved(Section::Purchase));
    userDefault.load(saved(Section::UserDefault));
    coinInfo.load(saved(Section::Coin));
    dailyMission.load(saved(Section::DailyMission));
    newWeapon.load(saved(Section::NewWeapon));
}

void DataManager::addMissingDefaults() {
    // Needs the loaded sections, because it only fills their gaps. The levels of the backgrounds
    // are the exception and are written anew each time.
    getBadgeCollectData();
    getBadgeChangeData();
    // Has to follow getBadgeChangeData, since it multiplies the counts which that call provides.
    updateValueOfBadgeChangedItem();
    if (vipInfo.empty()) setVipData();
    if (feedBackInfo.empty()) feedBackInfo.set("content", "");
    buildingUnlockInfo.ensureArray("order");
    buildingUnlockInfo.ensureDictionary("noticed");
    setBackGroundUnlockData();
}

Dictionary DataManager::wrapGameData() {
    // Sections that are not named here stay in the image as they were loaded.
    const auto put = [this](Section section, Value value) {
        gameData_.set(sectionName(section), std::move(value));
    };
    // Of the loaded records, versionUpdate and localizeFile are not put back below.
    for (const auto& [section, member] : kPlainSections) put(section, this->*member);
    put(Section::FailedOrder, failedOrderInfo);
    put(Section::User, user.wrapUserInfo());
    put(Section::Prop, prop.wrapPropInfo());
    put(Section::LuckBox, luckyDraw.wrapLuckyDrawInfo());
    put(Section::Config, config.wrapConfigInfo());
    put(Section::Tutorial, tutorial.wrapTutorialInfo());
    put(Section::Mission, mission.wrapData());
    put(Section::Broadcast, broadcast.wrap());
    put(Section::RunActivity, runActivity.wrap());
    put(Section::Purchase, purchase.wrapData());
    put(Section::Coin, coinInfo.wrap());
    put(Section::UserDefault, userDefault.wrap());
    put(Section::DailyMission, dailyMission.wrapData());
    put(Section::NewWeapon, newWeapon.wrapData());
    return gameData_;
}

void DataManager::saveGameData() {
    // Without a file, during loading or after deleteDataManager, the call is silently ignored.
    if (saveFile_) saveFile_->save(wrapGameData());
}

void DataManager::deleteDataManager() {
    // Must come before the file is let go, or the changes since the last tick would be lost.
    saveGameData();
    enableDataSaveSchedule(false);
    backup_.stopObservingAll();
    saveFile_.reset();
    gameData_ = Dictionary();
}

void DataManager::enableDataSaveSchedule(bool enabled) {
    // Removes the old timers first, so loading a second time does not leave two sets running.
    ticks_.unscheduleAll();
    if (!enabled) return;
    // The ticks wait for enableScheduler, so a loaded game is not yet counted as time online.
    ticks_.pauseTimers();
    ticks_.schedule("save", kSaveSeconds, [this](float seconds) { performScheduler(seconds); });
    ticks_.schedule("backup", kBackupSeconds, [this] { upLoadeZipFileGameData(); });
}

void DataManager::enableScheduler() { ticks_.resumeTimers(); }

void DataManager::disableScheduler() { ticks_.pauseTimers(); }

void DataManager::performScheduler(float seconds) {
    // The fraction is dropped: a tick of 2.4 seconds counts as 2.
    const int wholeSeconds = static_cast<int>(seconds);
    addOnlineTime(wholeSeconds);
    // Set before the save on every tick, so the file holds a recent exit time even if the game is
    // killed. getCoinsWillGive counts the hours of absence from it.
    user.setExitTime(Clock::now());
    saveGameData();
    showSaveNotice();

    uploadLoopSeconds_ += wholeSeconds;
    // At 2 seconds a tick this is reached after 150 ticks, about every five minutes.
    if (uploadLoopSeconds_ >= kUploadLoopSeconds) {
        uploadLoopSeconds_ = 0;
        HttpManager::sharedManager().uploadLoop();
    }
}

// Called from the tick and not from the load, because the launch scene would take the message with it.
void DataManager::showSaveNotice() {
    constexpr float kUntilTouched = 0;
    const std::string news = saveFile_ ? saveFile_->takeNotice() : "";
    // The notice is taken and not just read, and an empty one opens no message.
    if (!news.empty()) GameHelper::showMessage(news, kUntilTouched, TextAlignment::Center, true, true);
}

}  // namespace lagoon
