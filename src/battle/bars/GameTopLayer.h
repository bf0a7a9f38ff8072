#pragma once

#include <array>
#include <map>
#include <vector>

#include "battle/bars/GameTopLayerDelegate.h"
#include "foundation/popups/GameSubLayerTag.h"

namespace lagoon {

class ChallengeClock;
class DuelPanel;
class LevelBoard;

/// The level board and the menu buttons round the battle. Each button carries the tag of what it opens, and
/// the delegate decides what that means. An operation on a tag that has no button does nothing.
///
/// The parts of the class are in the folder "top", one file for each concern.
class GameTopLayer : public Layer {
public:
    /// The groups of buttons, named after the edge that they slide out over, as bits of a mask.
    enum Group { kTopGroup, kLeftGroup, kBottomGroup, kRightGroup, kGroupCount };
    static constexpr unsigned kAllGroups = (1u << kGroupCount) - 1;
    /// The tag of a count badge on its button.
    static constexpr int kCountBadgeTag = 10;

    GameTopLayer();
    /// The buttons follow with `setMenuLayerDisPlay`.
    static Ref<GameTopLayer> createWithMainGame();

    void setDelegate(GameTopLayerDelegate* delegate) { delegate_ = delegate; }

    // The level board

    void setLevelValue(int level);
    /// Runs the bar up to `exp`; for a level-up, by way of the full bar.
    void updateLevelBoardWithLevel(int level, int exp, bool levelUp);
    void setUpgradeNewValue(float fill, bool animated);
    void shineLevelBoard();
    void showTopLevel(bool show, bool animated);

    // The buttons

    void setMenuLayerDisPlay();
    Ref<MenuItem> getMenuItemWithTag(GameSubLayerTag tag) const;
    /// The group of the online-reward button; what is added to it slides with that button.
    Node& menuNode() const { return *groups_[kLeftGroup]; }
    /// Whether the button is usable, despite the name.
    bool islockWithTag(GameSubLayerTag tag) const;
    /// Takes a newly unlocked button out of the drop-down and puts it in its own place.
    void insertMenuWithTag(GameSubLayerTag tag, float delay, bool glow);
    void enableMenuDisplay(bool show, bool animated, unsigned groupMask = kAllGroups);
    void showMenuTitle() { setTitlesVisible(true); }
    void hidenMenuTitle() { setTitlesVisible(false); }
    /// Has a title of the scene's own hide and show with the others.
    void addSpecialBtnToTop(const Ref<Node>& button, const Ref<Node>& title);

    // The drop-down under the "more" button

    void topMenusClicked();
    void changeTopMenus(bool open, bool animated);
    void openTopMenus();
    void closeTopMenus(bool animated = true);

    // Marks on the buttons

    /// A count below 1 removes the badge.
    void changeBtnFreshNum(GameSubLayerTag tag, int count, int badgeTag = kCountBadgeTag);
    void changeBagNewPropNum(int count) { changeBtnFreshNum(GameSubLayerTag::Backpack, count); }
    void changeGetRewardNumbers();
    /// A duration of 0, here and for the finger, is until further notice.
    void playMenuParticleWithTag(GameSubLayerTag tag, float duration, bool on);
    void updateMenuParticle();
    void updateMenuFingerWithTag(GameSubLayerTag tag, bool show, float duration);
    void showLockMessageWithTag(std::string_view text, GameSubLayerTag tag, bool arrowOnLeft);

    // The online-reward button

    /// Enables the button and makes it shine, or the opposite.
    void onlineRewardAnimation(bool show);
    void onlineRewardsvisible(bool visible);
    /// Enabled this way the button stays grey: it can be asked, but has nothing to give.
    void setOnlineRewardEnabled(bool enabled);

    // Places

    static Vec2 getLocations(int index);
    static Vec2 getMenuLocation(GameSubLayerTag tag);
    /// The unlocked buildings that line up at the top right, in order.
    static const std::vector<GameSubLayerTag>& getTopRightMenuTags();
    /// The zero point for a tag that is not among them.
    static Vec2 getTopRightMenuPosition(GameSubLayerTag tag);
    static void updateTopRightMenuLayout();

    // The battle has no VIP, challenge or duel button, so what these would show has nowhere to go.

    void refreshVipMenuTitleWithLevel(const Value& /*level*/) {}
    void updateVIPMenuTitle(const Value& /*level*/) {}
    void showChallengeGiftNumber(int /*count*/) {}
    void showChallengeGiftNumberObject(const Value& /*count*/) {}
    void showFightGiftNumber(int /*count*/) {}
    void showFightGiftNumberWithObject(const Value& /*count*/) {}

    // The bars of the challenge and of duels

    static Ref<GameTopLayer> createWithChallengeGame(int seconds);
    static Ref<GameTopLayer> createWithImmediateGame(int seconds);
    /// Counts one second down.
    void upDateTimerBoard();
    /// None but in a duel's bar.
    const Ref<DuelPanel>& duelPanel() const { return duelPanel_; }
    /// Adds the home button.
    void setMenuDisplay();

private:
    void initTopSprite();
    void observeNotifications();

    Ref<MenuItem> setupMenu(GameSubLayerTag tag, std::string_view picture, std::string_view pressedPicture);
    void menuClicked(MenuItem& button);
    void sendCommand(GameSubLayerTag tag);
    void announceNewButton(GameSubLayerTag tag);
    void refreshMenusWithDelay(float delay, GameSubLayerTag immediate);
    void layOutTopRightMenus(GameSubLayerTag immediate);
    void addNameForAllMenus();
    void addNameForOneMenu(MenuItem& button, std::string_view key, Vec2 offset);
    void setTitlesVisible(bool visible);

    void addDropDownBackground();
    void addActionMenus();
    void refreshActionMenus();
    bool isInDropDown(GameSubLayerTag tag) const;
    void removeLockMessages();

    GameTopLayerDelegate* delegate_ = nullptr;
    Ref<LevelBoard> levelBoard_;
    std::array<Ref<Layer>, kGroupCount> groups_;
    std::array<Ref<Menu>, kGroupCount> menus_;
    std::map<GameSubLayerTag, Ref<MenuItem>> buttons_;
    std::map<GameSubLayerTag, WeakRef<Node>> fingers_;
    std::vector<WeakRef<Node>> titles_;
    std::vector<Ref<MenuItem>> dropDown_;
    Ref<MenuItem> dropDownBackground_;
    bool dropDownOpen_ = false;
    bool titlesVisible_ = true;
    Ref<ChallengeClock> clock_;
    Ref<DuelPanel> duelPanel_;
};

}  // namespace lagoon
