/*
 * Gives each notification one compile-time constant, so that code can refer to it by an identifier
 * the compiler checks instead of repeating the text. Nothing is posted or observed here. A name is
 * matched by its characters, so case, underscores and prefixes are all part of it. The texts
 * follow no single pattern, so none can be worked out from its constant. The constants are sorted
 * with capitals before small letters, which puts kCanClose before kCandyTeach and kOnUserEvent
 * before kOnlineRewardMenuHidden.
 */
#pragma once

#include <string_view>

/// The names of the notifications, in alphabetical order. Their spelling is the wire's; the constants' is
/// ours.
namespace lagoon::notice {

// Each constant is a view of a string literal, which lives as long as the program, so the view can
// be kept without copying the text.
constexpr std::string_view kActivityInfoGetFinished = "ACTIVITY_INFO_GET_FINISHED";
// This text is all small letters with no separators, unlike the two after it.
constexpr std::string_view kAddFish = "notificationaddfish";
constexpr std::string_view kAddNewBadge = "NOTIFICATION_ADD_NEW_BADGE";
constexpr std::string_view kAddNewProp = "NOTIFICATION_ADD_NEW_PROP";
constexpr std::string_view kAddSprite = "addsprite";
constexpr std::string_view kAutomaticFightLayer = "NOTIFICATION_AUTOMATIC_FIGHTLAYER";
constexpr std::string_view kBadgeChangeToItem = "badgeChangeToItem";
// The leading "kNotification" is part of the text here, although the constant drops it. The same
// holds for kExchangeGem and the three prop loading names.
constexpr std::string_view kBaitDidLoad = "kNotificationBaitDidLoad";
// The text has "insufficent", one letter shorter than the constant's word. It has to stay so,
// because a respelt text would be a different notification.
constexpr std::string_view kBuyWeaponInsufficientCoin = "buy_weapon_insufficent_coin";
constexpr std::string_view kBuyWeaponInsufficientDiamond = "buy_weapon_insufficent_diamond";
constexpr std::string_view kCanClose = "canclose";
constexpr std::string_view kCandyTeach = "CANDY_TEACH";
constexpr std::string_view kChallengeGiftNumber = "NOTIFICATION_CHALLENGE_GIFT_NUMBER";
constexpr std::string_view kChangeHttpEnable = "change_http_enable";
constexpr std::string_view kChangeMultipleDisplay = "change_multiple_display";
constexpr std::string_view kCloseBoxBadge = "NOTIFICATION_CLOSE_BOXBADGE";
constexpr std::string_view kCoinDidChange = "coin_did_change";
constexpr std::string_view kCompensationReceived = "COMPENSATION_RECEIVED";
constexpr std::string_view kDiamondDidChange = "diamond_did_change";
// Not interchangeable with kGraphicsRestored, whose text also speaks of the foreground: an
// observer of one does not hear the other.
constexpr std::string_view kDidEnterForeground = "NOTIFICATION_DID_ENTER_FOREGROUND";
constexpr std::string_view kEnableButton = "enableButton";
constexpr std::string_view kEnergyClosed = "energy_closed";
constexpr std::string_view kExchangeGem = "kNotificationExchangeGem";
constexpr std::string_view kFetionControllerReadyToPlay = "NOTIFICATION_FETION_CONTROLLER_READY_TO_PLAY";
constexpr std::string_view kFetionDidDownloadFile = "NOTIFICATION_FETION_DID_DOWNLOADFILE";
// Login and fetching the user info have separate names for failure and success, so code that waits
// for either to end must observe both. The other Fetion names have no failure twin.
constexpr std::string_view kFetionDidFailedGetUserInfo = "NOTIFICATION_FETION_DID_FAILED_GET_USER_INFO";
constexpr std::string_view kFetionDidFailedLogin = "NOTIFICATION_FETION_DID_FAILED_LOGIN";
constexpr std::string_view kFetionDidGetUserInfo = "NOTIFICATION_FETION_DID_GET_USER_INFO";
constexpr std::string_view kFetionDidLogin = "NOTIFICATION_FETION_DID_LOGIN";
constexpr std::string_view kFetionDidLogout = "NOTIFICATION_FETION_DID_LOGOUT";
constexpr std::string_view kFetionDidSendFaeMessage = "NOTIFICATION_FETION_DID_SEND_FAE_MESSAGE";
constexpr std::string_view kFetionDidShareMoments = "NOTIFICATION_FETION_DID_SHARE_MOMENTS";
// The text has "uplode" and ends in "finish"; neither shows in the constant.
constexpr std::string_view kFileDidUpload = "file_did_uplode_finish";
constexpr std::string_view kFinishPurchaseMade = "NOTIFICATION_FINISH_PURCHASE_MADE";
constexpr std::string_view kFirstPurchaseMade = "first_purchase_made";
constexpr std::string_view kFortuneClosed = "fortune_closed";
constexpr std::string_view kGameCardAccepted = "game_card_accepted";
constexpr std::string_view kGemDidChange = "gem_did_change";
constexpr std::string_view kGiftPromptClosed = "gift_prompt_closed";
// The constant speaks of graphics, the text of coming to the foreground. Search for both when
// tracing who uses it.
constexpr std::string_view kGraphicsRestored = "event_come_to_foreground";
constexpr std::string_view kHomeSettingMenuTitle = "home_setting_menu_title";
// "LUCK" here, but "LUCKY" in the next text.
constexpr std::string_view kLuckBox = "NOTIFICATION_LUCK_BOX";
constexpr std::string_view kLuckyBoxPurchased = "NOTIFICATION_LUCKY_BOX_PURCHASED";
constexpr std::string_view kNewUserGiftPurchased = "New_User_Gift_Purchased";
constexpr std::string_view kOnUserEvent = "k_notification_on_user_event";
constexpr std::string_view kOnlineRewardMenuHidden = "onlinereward_menu_hidden";
constexpr std::string_view kOpenNewWeaponLayer = "OPEN_NEWWEAPONLAYER";
constexpr std::string_view kOpenPurchase = "NOTIFICATION_OPEN_PURCHASE";
constexpr std::string_view kPromptAllRemoved = "prompt_all_removed";
// Loading a prop can end in this name or in kPropDidLoad; kPropDidUnload is the third, for the way
// back.
constexpr std::string_view kPropDidFailedLoad = "kNotificationPropDidFailedLoad";
constexpr std::string_view kPropDidLoad = "kNotificationPropDidLoad";
constexpr std::string_view kPropDidUnload = "kNotificationPropDidUnload";
constexpr std::string_view kRefreshVipTitle = "ref_vip_title";
constexpr std::string_view kResetDraw = "NOTIFICATION_RESET_DRAW";
constexpr std::string_view kReshowGetRewardNumber = "RESHOW_GET_REWARD_NUMBER";
constexpr std::string_view kRestoreSuperWeapon = "NOTIFICATION_RESTORE_SUPER_WEAPON";
constexpr std::string_view kRewardNumDecrease = "REWARD_NUM_DECREASE";
constexpr std::string_view kRewardNumIncrease = "REWARD_NUM_INCREASE";
constexpr std::string_view kSetMaxWeaponLevel = "set_max_weapon_level";
constexpr std::string_view kSettingDidClose = "setting_did_close";
constexpr std::string_view kSettingDidOpen = "setting_did_open";
constexpr std::string_view kShareDidFinish = "k_notification_share_did_finish";
// The l near the end is a small letter amid capitals, and an all-capitals copy would not match.
constexpr std::string_view kShowBuildParticle = "NOTIFICATION_SHOWBUILDPARTIClE";
constexpr std::string_view kShowSpecialOffer = "SHOW_SPECIAL_OFFER";
constexpr std::string_view kSpecialOfferAppear = "SPECIAL_OFFER_APPEAR";
constexpr std::string_view kSpecialOfferBtnAppear = "SPECIAL_OFFER_BTN_APPEAR";
// The case changes within the special offer group: this text has a capital S and P but a small o,
// while the three others are all capitals.
constexpr std::string_view kSpecialOfferPurchased = "Special_offer_Purchased";
constexpr std::string_view kSpecialRightPurchased = "SpecialRight_Purchased";
// The text ends in "Unluck" where the constant says Unlocked.
constexpr std::string_view kSuperWeaponUnlocked = "SuperWeapon_is_Unluck";
constexpr std::string_view kUnityAdsPlayOver = "unityAdsPlayOver";
constexpr std::string_view kUnlockSceneSucceeded = "UnLockSceneSucceed";
constexpr std::string_view kUpdatePropAbility = "UPDATE_PROP_ABILITY";
constexpr std::string_view kUpdateTopRightMenuLayout = "update_top_right_menu_layout_display";
constexpr std::string_view kUpdateWeaponCharge = "update_weapon_charge";
constexpr std::string_view kUploadCard = "uploade_card";
constexpr std::string_view kUseNewWeapon = "USE_NEWWEAPON";
constexpr std::string_view kWeaponButtonClicked = "WEAPON_BUTTON_CLICKED";
constexpr std::string_view kWeaponPurchaseSucceeded = "weapon_purchase_succeeded";

}  // namespace lagoon::notice
