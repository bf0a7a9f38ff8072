/*
 * Shows settings, nickname, invitation and sharing panels by laying them over a running battle.
 * overBattle takes a builder and returns a function that opens the battle, adds the built node at
 * pop-up depth and waits; afterTap starts from another named screen and presses one button. The
 * settings are the exception, reached through the game's own buttons.
 */
#include "battle/scene/MainGameScene.h"
#include "battle/scene/SceneLayout.h"
#include "data/DataManager.h"
#include "drive/BattleDriving.h"
#include "drive/Registry.h"
#include "features/settings/GameAboutLayer.h"
#include "features/settings/NicknameLayer.h"
#include "features/settings/RedemptionCode.h"
#include "features/social/FetionShareLayer.h"
#include "features/social/GameShare.h"
#include "features/social/GiftCodeLayer.h"
#include "features/social/ShareLayer.h"

namespace lagoon {
namespace {

constexpr float kSettleSeconds = 1.5f;

/// No button of the game leads to most of these screens, so they are put over the battle by hand.
auto overBattle(std::function<Ref<Node>()> build) {
    // The builder runs after the battle is shown, not when the table is made. The sharing screens
    // depend on this, since their builders capture the screen and would otherwise have no battle
    // to capture.
    return [=](Driver& driver) {
        driver.showScreen("battle");
        theBattle().addChild(build(), SceneDepth::kPopUp);
        driver.wait(kSettleSeconds);
    };
}

// Gives every panel class the same form without arguments, so it can be passed to overBattle by
// name. All of them are created with the Share tag, whatever the class.
template <class Panel>
Ref<Node> popUp() {
    return Panel::create(GameSubLayerTag::Share, Dictionary::none(), /*record=*/true);
}

// The screen is the name of another table entry, so renaming that entry means changing it here
// too. Only views of the two names are kept, so pass literals or other text that lives as long as
// the function.
auto afterTap(std::string_view screen, std::string_view button) {
    return [=](Driver& driver) {
        driver.showScreen(screen);
        driver.tap(button);
        driver.wait(kSettleSeconds);
    };
}

void showSettings(Driver& driver) {
    driver.showScreen("battle");
    for (const GameSubLayerTag button : {GameSubLayerTag::MenuGroup, GameSubLayerTag::Settings}) {
        // The buttons are listed anew on each pass, because the settings button may appear only
        // once the menu group has been opened and has settled.
        for (const Ref<MenuItem>& item : driver.buttons()) {
            if (item->tag() == toInt(button)) driver.tap(*item);
        }
        driver.wait(kSettleSeconds);
    }
    // The loop passes silently over a missing button, so this check is what turns a failed opening
    // into an error.
    if (!driver.sees("pause_bg")) throw DriveError("the settings did not open");
}

Ref<Node> nicknameOfNamedPlayer() {
    DataManager::sharedManager().setFishID("20481024");
    DataManager::sharedManager().user.setUserName("Skipper");
    return NicknameLayer::create(nullptr);
}

// The gift is stored before the layer is created. The three entries using this differ only in
// type; the param is 200 in each.
auto invitationWithGift(std::string_view type) {
    return overBattle([type] {
        DataManager::sharedManager().setGiftArray(
            Array::of({Dictionary{{"gift_type", type}, {"param", "200"}}}));
        return popUp<GiftCodeLayer>();
    });
}

const Screens kScreens{
    {"settings", showSettings},
    {"redemption-code", overBattle(RedemptionCode::create)},
    {"nickname", overBattle([] { return NicknameLayer::create(nullptr); })},
    {"nickname-known", overBattle(nicknameOfNamedPlayer)},
    {"about", overBattle(popUp<GameAboutLayer>)},
    {"invitation", overBattle(popUp<GiftCodeLayer>)},
    {"invitation-rules", afterTap("invitation", "invite_detail")},
    {"invitation-gift-badge", invitationWithGift("101")},
    {"invitation-gift-coins", invitationWithGift("121")},
    {"invitation-gift-cards", invitationWithGift("204")},
    {"share-fetion", overBattle([] { return FetionShareLayer::create(GameHelper::captureScreen(), 1200); })},
    {"share-postcard", overBattle([] { return ShareLayer::create(GameHelper::captureScreen()); })},
    {"share-editor", afterTap("share-postcard", "share_text_bg")},
    {"share-downloads", overBattle(popUp<GameShare>)},
};

}  // namespace
}  // namespace lagoon
