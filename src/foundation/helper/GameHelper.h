#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/Prelude.h"
#include "foundation/codes/ReferencePointType.h"
#include "foundation/codes/SoundTypes.h"
#include "foundation/text/ValueText.h"

namespace engine {
struct HttpResponse;
}

namespace lagoon {

class GameFish;
struct FishInfoEntry;
enum class GameSubLayerTag : int;
enum class PropType : int;
enum class WeaponCode : int;

/// The facade through which screens reach layout, texts, sound, ready-made nodes and the device.
///
/// Every operation is static, and each group below is one source file, in the folder of the area that it
/// serves. The little state that groups share, and the timers and observers that must last as long as the
/// process, belong to `sharedHelper()`. A node that is answered is the caller's to place and add.
class GameHelper : public Owner {
public:
    static GameHelper& sharedHelper();

    // Layout. Screens are written on a canvas of 960 x 640 pixels, y down from its top left. ----------------

    static Size visibleSize();
    static Vec2 visibleOrigin();
    static Vec2 getCenter();
    static Vec2 getReferencePoint(ReferencePointType type);
    /// The screen point of a canvas point that keeps its distance from the centre.
    static Vec2 myPos(float x, float y);
    /// The same for one that keeps its distance from a grid point: 1 to 9 in reading order.
    static Vec2 myPos(int grid, float x, float y);
    /// A canvas point's offset, in pixels and y up, from the centre or from a grid point.
    static Vec2 posConvert(Vec2 point);
    static Vec2 posConvert(Vec2 point, int grid);
    /// `base` in points plus an offset in pixels.
    static Vec2 caculatePosition2(Vec2 base, Vec2 offset);
    static Vec2 caculatePosition3(Vec2 base, Vec2 tabletOffset, Vec2 hdOffset);
    static Vec2 caculatePosition4(Vec2 base, Vec2 tabletOffset, Vec2 hdOffset, Vec2 sdOffset);
    static int charMapLegnth(int tabletValue, int hdValue, int sdValue);
    /// Only the HD set is shipped, and no device counts as a tablet.
    static constexpr bool isHD() { return true; }
    static constexpr bool isiPad() { return false; }
    static constexpr bool isPad() { return false; }
    static constexpr float imgScale() { return isPad() ? 1.2f : 1.0f; }
    /// The page step of a swipe: 1 to the next page, -1 to the one before, or 0.
    static int checkIfCanChangePage(Vec2 start, Vec2 end, double startTime, double endTime);

    // Texts -------------------------------------------------------------------------------------------------

    static bool isChinese();
    /// The key itself, and a report of the missing string, when the table has no such text.
    static std::string getStringByKey(std::string_view key);
    /// For a key that may be absent.
    static std::optional<std::string> findStringByKey(std::string_view key);
    /// The text of `key` as a printf format.
    static std::string formatStringByKey(std::string_view key, const auto&... arguments) {
        return formatText(getStringByKey(key), arguments...);
    }
    /// Outside Chinese, "x.png" and "x_cn.png" become "x_en.png".
    static std::string localizePictureName(std::string_view name);
    static std::string localize(std::string_view name) { return localizePictureName(name); }
    /// The stem of a prop's or card's texts and pictures; empty for an unknown code.
    static std::string propCodeToNameString(int code);
    static std::vector<std::string> componentsSeparatedByString(std::string_view text,
                                                                std::string_view delimiters);

    // Sound. Volumes run from 0 to 1. -----------------------------------------------------------------------

    static void setMusicVolume(float volume);
    static void setEffectVolume(float volume);
    /// What is heard now: during a fade, less than the setting.
    static float getMusicVolume();
    static float getEffectVolume();
    /// Fades the present track out and this one in.
    static void playBackgroudMusic(BackgroundMusicType type);
    static std::string_view backgroundMusicName(BackgroundMusicType type);
    static void playSoundWithStr(std::string_view file);
    static void playButtonSound();
    static void playCannonSound(CannonSoundType type);
    static void playCaptureSound(int coinValue);
    static void playCoinsSound(int count);
    static void playLevelUp();
    static void playLowCoinSound();

    // The message box and the loading indicator: at most one of each, on the running scene. -----------------

    static constexpr float kMessageSeconds = 3;
    static constexpr float kHintSeconds = 5;

    /// Replaces a box that is showing. With a duration of 0 it stays until it is touched or hidden.
    static void showMessage(std::string_view text, float duration = kMessageSeconds,
                            TextAlignment alignment = TextAlignment::Center, bool swallowTouches = false,
                            bool removeOnTouch = true, float delaySeconds = 0);
    static void showMessage(std::string_view text, Swallow swallow);
    static void hideMessage();
    static void showLoading(bool fadeMask, bool swallowTouches);
    static void hideLoading();
    static void removeLoading();
    static void showNoResponseUnder2G();
    /// The close button of a gift prompt; the item's user data is the prompt.
    static void closeClicked(MenuItem& item);
    static void didSendFaeMessage(const Value& succeeded);
    static void didShareMoments(const Value& succeeded);

    // Dark text boxes, which fade in, stay and remove themselves; with a stay of 0 they remain. Width 0 is
    // the text's own. ---------------------------------------------------------------------------------------

    enum class ArrowSide : int { None = 0, Below = 1, Above = 2, Left = 3, Right = 4 };
    /// The user object of a composite node, for a caller that fades its pieces.
    using NodeList = std::vector<Node*>;

    static Ref<Node> showBlackMessage(std::string_view text, float duration = kMessageSeconds,
                                      TextAlignment alignment = TextAlignment::Left);
    /// A box with tag 1 rises before it goes.
    static Ref<Node> showBlackMessageWithStr(std::string_view text, float width, float delaySeconds = 0,
                                             float stay = kHintSeconds, int tag = 0);
    static Ref<Node> showBlackAndWhiteText(std::string_view text, float width, bool arrowOnTop,
                                           float stay = kHintSeconds);
    static Ref<Node> showBlackAndWhiteText(std::string_view text, float width, float arrowOffset,
                                           bool arrowOnTop, float stay);
    static Ref<Node> showLeftBlackAndWhiteText(std::string_view text, float width, bool arrowOnLeft);
    /// Its user object is a NodeList of the box, the label and the arrow.
    static Ref<Node> showBlackWithArrow(std::string_view text, float width, float fontSize, ArrowSide side,
                                        bool autoHide, TextAlignment alignment = TextAlignment::Center);

    // Sheets and animations. Sheets are named without extension unless the name says "File". ----------------

    static void addSpriteFramesWithFile(std::string_view plist);
    static void addFrameCacheWithNames(const std::vector<std::string>& names);
    static void removeFrameCacheAndTextureWithName(std::string_view name);
    static void removeFrameCacheAndTextureWithNames(const std::vector<std::string>& names);
    static void setTextureAliasWithFile(std::string_view name, bool antiAlias);
    static void setTextureAliasWithNames(const std::vector<std::string>& names, bool antiAlias);
    /// Plays "<prefix>1.png" to "<prefix><count>.png" `loops` times; 0 is for ever.
    static Action frameAction(std::string_view prefix, int count, float frameSeconds, int loops);
    static Action frameActionByFormatName(std::string_view format, int count, float frameSeconds, int loops);
    /// A bolt of lightning that flickers for ever.
    static Ref<Sprite> showFlashAction();
    /// Shakes a lock, drops it and removes it.
    static void lockSpriteActionWithSprite(Node& lock, float delaySeconds);
    static void fadeNode(Node* node, int opacity, float duration, bool recursive, bool remove);
    /// Sets the whole subtree at once or, given any duration, fades it in 0.2 s; `then` follows at once or
    /// after 1.1 times the duration.
    static void setOpacityRecursive(Node* node, int opacity, float duration, std::function<void()> then = {});

    // Buttons. The pressed and the disabled picture may be none or empty. -----------------------------------

    static Ref<MenuItem> menuItemWithName(std::string_view normal, std::string_view selected,
                                          std::string_view disabled, MenuItem::Handler handler);
    static Ref<Menu> menuWithName(std::string_view normal, std::string_view selected,
                                  std::string_view disabled, MenuItem::Handler handler);
    static Ref<MenuItem> menuItemWithSprite(Ref<Node> normal, Ref<Node> selected, Ref<Node> disabled,
                                            MenuItem::Handler handler);
    /// Scales the pictures within the same touch area or, without `scalePictures`, the area round them.
    static Ref<MenuItem> menuItemWithSprite(Ref<Node> normal, Ref<Node> selected, Ref<Node> disabled,
                                            MenuItem::Handler handler, float scaleX, float scaleY,
                                            bool scalePictures);
    static Ref<Menu> menuWithSprite(Ref<Node> normal, Ref<Node> selected, Ref<Node> disabled,
                                    MenuItem::Handler handler);
    /// The button of "<plate>.png" and "<plate>_cli.png", with the localised "<caption>.png" and
    /// "<caption>_cli.png" centred on them.
    static Ref<MenuItem> captionedButton(std::string_view plate, std::string_view caption,
                                         MenuItem::Handler handler);
    /// Enables or disables all items but `except`, which is left alone or, with `flip`, gets the opposite.
    static void changeBtnStatus(const std::vector<Ref<MenuItem>>& items, bool enabled,
                                const MenuItem* except = nullptr, bool flip = false);
    /// The same for each of `others` in turn, so that only the last stays spared.
    static void changeBtnStatus(const std::vector<Ref<MenuItem>>& items, bool enabled,
                                const std::vector<Ref<MenuItem>>& others, bool flip);

    // Labels and icons --------------------------------------------------------------------------------------

    /// Digits from a strip whose glyph size is given in pixels; anchored at (0, 0), and scaled.
    static Ref<CharMapLabel> createAtlasLabel(std::string_view text, std::string_view strip, int glyphWidth,
                                              int glyphHeight, char firstCharacter);
    /// The same, scaled to a height in points.
    static Ref<CharMapLabel> createAtlasLabel(std::string_view text, std::string_view strip, int glyphWidth,
                                              int glyphHeight, char firstCharacter, float height);
    /// An outlined label; the outline follows `setText`. Bits 0 to 3 of `sides`: right, below, left, above.
    static Ref<Label> createLabel(std::string_view text, std::string_view font, float size,
                                  Color color = color::kWhite, Color outline = color::kBlack, int sides = 15);
    static Ref<Label> createLabel(std::string_view text, std::string_view font, float size, Size dimensions,
                                  TextAlignment alignment);
    /// A pile of coins or diamonds; with `free`, under a ribbon that names the bonus.
    static Ref<Sprite> getCoinIcon(int amount, bool free, int bonus, bool coins);
    /// A grey snapshot of a sprite and its children.
    static Ref<Sprite> createWithSprite(Sprite& sprite);
    /// Saves the visible area in the writable directory and answers the file's name; empty on failure.
    static std::string captureScreen();

    // Teaching ----------------------------------------------------------------------------------------------

    static Ref<Sprite> fingerSpriteAtPosition(Vec2 point, bool flipX = false, bool flipY = false);
    /// A shade over the visible area, or of the shape of `cover`, that is clear where `hole` is opaque.
    /// `point` counts from the shade's lower-left corner.
    static Ref<Sprite> generateMaskSprite(Sprite& hole, Vec2 point);
    static Ref<Sprite> generateMaskSprite(Sprite& hole, Sprite& cover, Vec2 point);
    /// Such a shade as a layer for the visible origin, taking all touches at -130. Its user object is a
    /// NodeList of its pieces.
    static Ref<Layer> blackMaskWithPositionAndMenuSelect(const Ref<Sprite>& hole, Vec2 point,
                                                         MenuItem::Handler onMask, MenuItem::Handler onHole,
                                                         float delaySeconds = 0.5f);
    static void removeUserGuideMask(Node& mask) { mask.removeFromParent(); }
    static void hideUserGuideFinger(Node& finger) { finger.setOpacity(0); }

    // Cannons and levels ------------------------------------------------------------------------------------

    static int getCannonLevel(WeaponCode code);
    /// The cannon that a temporary upgrade lends.
    static WeaponCode getWeaponTypeWithPropType(PropType type);
    /// The anchor of the level's digits, and their offset from the centre of the cannon's picture.
    static Vec2 getCannonAnchor(WeaponCode code);
    static Vec2 getNumOffset(WeaponCode code);
    /// The cannon's icon with its level on it; none for a cannon without an icon.
    static Ref<Sprite> getNewWeaponSprWithCode(WeaponCode code);
    static int expNeededAtLevel(int level);

    // Unlocking. A building is a pop-up of the top bar. A tag that is in no table is always open. -----------

    static Dictionary buildingUnlockLevel();
    static Dictionary contentUnlockLevel();
    static int levelToUnlockBuilding(int tag);
    static int levelToUnlockBuilding(GameSubLayerTag tag) {
        return levelToUnlockBuilding(static_cast<int>(tag));
    }
    static int levelToUnlockContent(int tag);
    static bool canUnlockBuilding(int tag);
    static bool canUnlockBuilding(GameSubLayerTag tag) { return canUnlockBuilding(static_cast<int>(tag)); }
    static bool canUnlockContent(int tag);
    /// Each is true until it is called with `consume`, which answers false.
    static bool isFirstEnterGame(bool consume);
    static bool isFirstExitGame(bool consume);
    static bool isFirstEnterSettingLayer(bool consume);
    static bool isFirstEnterVIP(bool consume);
    static bool isFirstEnterBuy(bool consume);
    static bool isFirstEnterWeapon(bool consume);
    static bool isFirstEnterBackgroundChange(bool consume);

    // Notifications, time and uploads -----------------------------------------------------------------------

    /// Without an amount, the counters read the wallet.
    static void postUpdateCoinNote(std::optional<int> amount = {});
    static void postUpdateDiamondNote(std::optional<int> amount = {});
    static void postUpdateGemNote(std::optional<int> amount = {});
    static void postUpdateLuckBox();
    static void postAutomaticFightLayer();
    static void postNotificationDelay(std::string_view name, const Value& text = {});
    /// Posts the "name" of a dictionary with its "data".
    static void postNotification(const Value& note);
    /// Stores a downloaded picture as "<stem>.png" in the writable directory and posts its path.
    static void onHttpRequestCompleted(const HttpResponse& response, std::string_view notification,
                                       std::string_view stem);
    /// Uploads one record of the user's diamond log, and a second later asks for the next.
    static void commitDiamondUsageData(std::int64_t usageId);
    /// Whether this minute of today has begun.
    static bool compareWithTime(int hour, int minute);
    /// Whether this day of the year is over. January is month 0.
    static bool compareWithDate(int month, int day);
    static void setSvrTime(double seconds) { sharedHelper().serverTime_ = static_cast<UnixTime>(seconds); }
    static double getSvrTime() { return static_cast<double>(sharedHelper().serverTime_); }
    /// Hooks for other platforms.
    static void synchronizeServerTime() {}
    static void debugInfo(const Value& /*object*/) {}

    // The device and the channel ----------------------------------------------------------------------------

    struct Channel {
        int code;
        std::string_view name;
    };
    static constexpr Channel AppChannelID{10025, "LagoonVoyagerHuaWei"};

    static constexpr int SP_CODE_UNKNOWN = 0;
    static constexpr int SP_CODE_CHINA_MOBILE = 1;
    static constexpr int SP_CODE_CHINA_UNICOM = 2;
    static constexpr int SP_CODE_CHINA_TELECOM = 3;

    static constexpr std::string_view DEVICE_NAME = "device_name";
    static constexpr std::string_view DEVICE_MODEL = "device_model";
    static constexpr std::string_view DEVICE_LOCALIZED_MODEL = "device_localized_model";
    static constexpr std::string_view DEVICE_SYSTEM_NAME = "device_system_name";
    static constexpr std::string_view DEVICE_SYSTEM_VERSION = "device_system_version";
    static constexpr std::string_view DEVICE_UNIQUE_IDENTIFIER = "device_indentifier";
    static constexpr std::string_view DEVICE_PHONE_NUMBER = "device_phone_number";

    static int getVersionCode();
    static std::string getVersionName();
    static std::string getChannelID() { return std::string(AppChannelID.name); }
    static int getSPCode();
    static Dictionary getDeviceInfo();
    static void setVibrator(int milliseconds);
    static std::string getOnlineParameter(std::string_view key);
    static bool trySilentUpdate(std::string_view version);
    static bool isNeedFroceUpdataVersion(std::string_view version);
    static int forceCheckUpdate(int index);
    static bool isPassReview();

    // Adverts. A place stays quiet for its number of seconds after a purchase, and for good once the
    // adverts were bought off. ------------------------------------------------------------------------------

    static constexpr int CHANGE_COIN_VIDEO_AD_CD_TIME = 120;
    static constexpr int BUY_COIN_VIDEO_AD_CD_TIME = 120;
    static constexpr int SHOW_AD_B_TIME_FOR_CHANGE_BACKGROUND = 216000;
    static constexpr int SHOW_AD_B_TIME_FOR_WEAPON = 172800;
    static constexpr int SHOW_AD_B_TIME_FOR_BUY = 172800;
    static constexpr int SHOW_AD_B_TIME_FOR_VIP = 172800;
    static constexpr int SHOW_AD_I_TIME_FOR_PAUSE = 345600;
    static constexpr int SHOW_AD_I_TIME_FOR_NO_ACTION = 300;
    static constexpr int SHOW_AD_I_TIME_FOR_EXIT = 172800;
    static constexpr int SHOW_AD_I_TIME_FOR_CHANGE_BACKGROUND = 259200;
    static constexpr int SHOW_AD_I_TIME_FOR_START = 172800;
    /// In the key-value store.
    static constexpr std::string_view kAdvertsRemovedKey = "kProductIndexDeleteAd";

    static void showBannerAtChangeBackgroundLayer();
    static void showBannerAtWeaponLayer();
    static void showBannerAtBuyLayer();
    static void showBannerAtVIPLayer();
    static void hideBannerAd();
    static void destroyBannerAd();
    static void showBadgeAd();
    static void showGamePauseAd();
    static void showGameNoActionAd();
    static void showGameExitAd();
    static void showGameChangeBackgroundAd();
    static void showGameStartAd();
    static void tryToShowGameNoActionAd() {}
    /// Rewarded videos, which the player asks for; the result comes through native::UnityAdsPlayOver.
    static bool canShowUnityAds();
    static void showUnityAds(int place);
    static void savePurchaseTime();
    /// Longer than any interval for a player who never paid.
    static UnixTime getTimeSinceLastPurchase();
    static void userDidAct();
    static UnixTime getLastActTime();

    // Reminders and free coins ------------------------------------------------------------------------------

    static constexpr int kFreeCoinCeiling = 200;
    static constexpr int kFreeCoinsPerHour = 33;

    /// At launch: grants the coins that accrued while the player was away.
    static void giveCoins();
    /// On leaving: sets the alarm for when they will have accrued.
    static void willGiveCoins();
    static void enableReminderForGiveCoins(bool on, std::string_view text);
    static void enableReminderForNewPlayerGift(bool on);
    static void enableReminderForSignGift(bool on);
    static void enableReminderForLotto(bool on);
    static void enableReminderForChallenge(bool on);

    // Gifts and their prompts (src/data) --------------------------------------------------------------------

    // A gift list is an Array of {"name", "num", "type"}: see data/gifts/GiftItem.h.

    /// Grants a list. Diamonds are logged for the server under `reason`, if there is one.
    static void saveGiftData(const Array& list, std::string_view reason = {});
    /// The prompt that shows a list; `title` may be none. A closable one posts "gift_prompt_closed" with its
    /// tag, and any other goes by itself. An empty list gives an empty sprite.
    static Ref<Sprite> showGiftWithArrary(const Array& list, Ref<Node> title, std::string_view text,
                                          bool closable);
    /// The name of an item's picture; empty when it has none.
    static std::string propNamneWithTypeAndNumber(std::string_view kind, int code);
    static std::string getMessageWithGiftArray(const Array& list, bool unused = false);
    /// The ActivityType of one of the names in `phpAddress`; 0 for any other.
    static int getActvityTypeByName(std::string_view name);

    // The social service and the account (src/data) ---------------------------------------------------------

    /// One picture of a share of several.
    struct MultipleImage {
        std::string description, id, name, size, thumbnail, url;
    };

    using Text = std::string_view;
    /// Gets the prompt and the tag of the button that was pressed: 1 to play on, 2 to quit.
    using KickOutCallback = std::function<void(Node& prompt, int tag)>;

    // Calls on the activity. Results come as notifications; a missing method answers false, empty or none.
    static void fetionLogin();
    static void fetionLogout() {}
    static void fetionNotificationObserver();
    static void fetionGetUserInfo();
    static void fetionGetFriends(bool showLoading);
    static Dictionary fetionGetLoadedUserInfo();
    static Dictionary fetionGetLoadedFriendsInfo();
    static Dictionary fetionGetAllUserInfo();
    static std::string fetionGetLocalToken();
    static Dictionary fetionGetTokenTime();
    static void fetionRefreshToken();
    static void fetionGetUserPortrait();
    static void fetionGetFriendsPortrait();
    static void fetionGetFriendsPortrait(const Array& ids);
    // Each of these answers whether the service accepted the request.
    static bool fetionShareSingleImageToFriends(Text title, Text source, Text message, Text imageUrl,
                                                Text jumpUrl);
    static bool fetionShareMultipleImageToFriends(const std::vector<MultipleImage>& pictures, Text title,
                                                  Text message);
    static bool fetionShareAppToFriends(Text title, Text source, Text message, Text thumbUrl, Text jumpUrl,
                                        Text extra);
    static bool fetionShareAppToBeside(Text title, Text source, Text message, Text imageUrl, Text jumpUrl);
    static bool fetionShareMoments(Text appName, Text message, Text source, Text imageUrl, Text jumpUrl,
                                   Text text, Text kind);
    static bool fetionFriendInviteSMS(Text to, Text message, Text jumpUrl);
    static bool fetionFriendInviteMessage(Text title, Text source, Text message, Text thumbUrl, Text jumpUrl,
                                          Text extra);
    /// An empty recipient stands for any one friend.
    static bool fetionFriendSendFaeMessage(Text to, Text title, Text source, Text message, Text thumbUrl,
                                           Text jumpUrl, Text extra);

    // Names and portraits. What is not known is empty or none.
    static std::string getFetionUserID();
    static Array getFetionFriendsUserID();
    static std::string fetionGetFriendInfo(Text friendId, Text key);
    static std::string fetionGetUserInfo(Text id, Text key);
    static std::string getUserName(Text id);
    static std::string cutUserNameString(Text name);
    static std::string cutNewUserName(Text id) { return cutUserNameString(getUserName(id)); }
    /// The activity's report that it has saved a portrait.
    static void setUserAvatarFilePath(Text id, Text path, bool isUser, int index, int count);
    static std::string getUserAvatarSavePath();
    static std::string getUserAvatarFilePath(Text id);
    static Ref<Sprite> getUserAvatarByFetionID(Text id);

    // One login at a time (net/account). The hash is a session secret, and is held in memory only.
    static std::string getLoginHash();
    static void setLoginHash(Text hash);
    static void resetLoginHash();
    static bool isKickedOut() { return sharedHelper().kickedOut; }
    /// Runs `proceed` once the server has confirmed the login, and at once when there is none.
    static void checkKickOut(std::function<void()> proceed);
    /// Logs in afresh on this device, and then runs `then`.
    static void performLogin(std::function<void()> then = {});
    /// None while one is showing.
    static Ref<Node> showKickOutPrompt(KickOutCallback callback = {});

    bool userPortraitReady = true;
    bool kickedOut = false;
    /// The last argument of the latest share to the player's moments; 1 asks for no message about its result.
    int momentsShareKind = 0;

    // The fish catalogue, capture rates and hit tests (src/battle/fish) -------------------------------------

    /// The catalogue of the kinds of fish, built on first use; `setFishInfo` builds it afresh.
    static const std::map<int, FishInfoEntry>& getFishInfo();
    static void setFishInfo();
    static FishInfoEntry genInfo(std::string_view name, int level, int coin, int width, int height,
                                 int offsetX, int offsetY, float runDelay, int runFrames, float capDelay,
                                 int capFrames, int runSpeed, int turnSpeed);
    static std::string stringWithFishType(int kind);

    /// Rates are ten-thousandths. The first is the formula, the last its table, filled on first use.
    static int caculateCaptureRateWithCannonLevelAndFishLevel(int cannonLevel, int fishLevel);
    static void setupCaptureRateDataTable();
    static int getCaptureRate(int cannonLevel, int fishLevel);

    /// Whether a weapon's picture touches a fish. Only the laser reaches a fish that is out of sight. The tag
    /// of a net or a laser is its level, and widens it.
    static bool hitCheckWithBulletAndFish(const Node& bullet, const GameFish& fish);
    static bool hitCheckWithNetAndFish(const Node& net, const GameFish& fish);
    static bool hitCheckWithThunderboltNetAndFish(const Node& net, const GameFish& fish);
    static bool hitCheckWithLaserAndFish(const Node& laser, const GameFish& fish);
    static bool hitCheckWithSharkAndFish(const GameFish& shark, const GameFish& fish);
    /// Whether the point lies in the rectangle once that is scaled about its origin.
    static bool pointIsInRect(const Rect& rect, Vec2 point, float scaleX, float scaleY);

    // Guides (src/battle/tutorial) --------------------------------------------------------------------------

    /// An animated hint that lets touches through and removes itself: 0 for the sword, 1 for the shark, 2 for
    /// turning pages. None for any other type.
    static Ref<Layer> generateUserGuideLayer(int type);

    // Purchase prompts (src/economy) ------------------------------------------------------------------------

    /// The countdown label of the gold-shortage prompt, a direct child.
    static constexpr int kGoldPromptCountdownTag = 3001;
    /// The ten-second offer of half-price coins. Its user object is the seconds left, as a std::string; the
    /// caller adds it, counts it down and removes it.
    static Ref<Node> showGoldUnenoughPrompt(MenuItem::Handler buy);
    /// A board that presents one or two items and a gift of coins. The second picture may be empty, `format`
    /// takes the price, the close button's user data is the board, and the board's user object a NodeList.
    static Ref<Node> showBuyIntroduceLayer(int coins, std::string_view picture1, std::string_view picture2,
                                           std::string_view format, MenuItem::Handler buy,
                                           MenuItem::Handler close, float price);
    /// The same for a super weapon.
    static Ref<Node> showBuyIntroduceLayer(int coins, std::string_view picture, MenuItem::Handler buy,
                                           MenuItem::Handler close, float price);
    /// An order number from the activity; empty when it has none to give.
    static std::string getHWOrderId();

private:
    friend class Immortal<GameHelper>;
    GameHelper();

    UnixTime serverTime_ = 0;
    UnixTime lastActTime_ = 0;
};

/// A flag of the save file that is true until it is consumed.
bool isFirstDoSomething(std::string_view key, bool consume);

/// Calls the activity's advert `method` if the last purchase lies at least `intervalSeconds` back.
void callJavaAd(int intervalSeconds, std::string_view method);

}  // namespace lagoon
