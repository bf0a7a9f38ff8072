// The top bar's buttons and their titles.

#include "battle/bars/ButtonTitle.h"
#include "battle/bars/GameTopLayer.h"

namespace lagoon {
namespace {

using Tag = GameSubLayerTag;
using enum GameTopLayer::Group;

// One button of the top bar. Building the buttons and naming them both walk the table of these
// rows and skip those without a title key, so a button exists exactly when it has a title.
struct ButtonRow {
    Tag tag;
    std::string_view picture;
    std::string_view pressedPicture;
    GameTopLayer::Group group = kTopGroup;
    std::string_view titleKey;  ///< Empty for a feature that this edition leaves out: it gets no button.
    float titleDrop = 20;       ///< Points below the button's centre.
};

constexpr std::array kButtons{
    ButtonRow{Tag::Settings, "button_stop.png", "button_stop_click.png", kTopGroup, "name_setting"},
    ButtonRow{Tag::Vip, "VIP_icon.png", "VIP_icon_cli.png"},
    ButtonRow{Tag::ChallengeRanking, "tzs_pkicon.png", "tzs_pkicon_cli.png"},
    ButtonRow{Tag::FriendVersus, "button_hydzg.png", "button_hydzg_cli.png"},
    ButtonRow{Tag::Backpack, "button_bag.png", "button_bag_cli.png", kBottomGroup, "name_bag", 18.5f},
    ButtonRow{Tag::BadgeCollect, "badgeicon2.png", "badgeicon2_cli.png", kTopGroup, "name_badge"},
    ButtonRow{Tag::Reinforce, "tiejiangpu.png", "tiejiangpu_cli.png"},
    ButtonRow{Tag::MenuGroup, "button_top.png", "button_top_cli.png", kTopGroup, "name_more"},
    ButtonRow{Tag::Nickname, "invite.png", "invite_cli.png"},
    ButtonRow{Tag::Feedback, "button_feedback.png", "button_feedback_cli.png"},
    ButtonRow{Tag::NewVersion, "uphd.png", "uphd_cli.png"},
    ButtonRow{Tag::ShareShortcut, "fenxiang.png", "fenxiang_cli.png"},
    ButtonRow{Tag::Versus, "versus_icon.png", "versus_icon_cli.png"},
    ButtonRow{Tag::AutoFire, "auto.png", "button_auto_cli.png", kBottomGroup, "name_auto", 18.5f},
    ButtonRow{Tag::GetReward, "button_lqjl.png", "button_lqjl_cli.png", kTopGroup, "fight_receive", 19},
    ButtonRow{Tag::OnlineRewards, "reward_dia.png", "reward_dia_cli.png", kLeftGroup, "new_get_gift", 19.5f},
    ButtonRow{Tag::RemoveAds, "button_rmove_ad.png", "button_rmove_ad_cli.png", kTopGroup, "remove_ads"},
    ButtonRow{Tag::MoreGames, "button_bg.png", "button_bg_cli.png"},
    ButtonRow{Tag::Logout, "button_bg.png", "button_bg_cli.png"},
    ButtonRow{Tag::ChangeBackground, "button_bg.png", "button_bg_cli.png", kTopGroup, "change_background",
              19},
    ButtonRow{Tag::DailyMission, "button_daily.png", "button_daily_cli.png", kTopGroup,
              "menu_title_daily_mission", 19},
    ButtonRow{Tag::RedemptionCode, "invite.png", "invite_cli.png"},
};

constexpr int kBadgeContent = 60;
constexpr int kTelecomChannel = 10006;

/// A button whose first appearance starts a lesson, unless the save has this key.
struct Lesson {
    Tag button;
    std::string_view key;
    Tag command;
};

// This lesson stands apart because insertMenuWithTag() starts it at once, while the delayed ones
// wait for announceNewButton().
constexpr Lesson kBadgeLesson{Tag::BadgeCollect, "badge_opened", Tag::BadgeTeaching};
constexpr std::array kDelayedLessons{Lesson{Tag::Reinforce, "refinFore_opened", Tag::ReinforceTeaching},
                                     Lesson{Tag::Versus, "KingOfBattle_opened", Tag::VersusTeaching}};

bool isDue(const Lesson& lesson, Tag newButton) {
    // This only reads the save. The lesson stays due until its key is written elsewhere.
    return lesson.button == newButton && !DataManager::sharedManager().isTutorialOpenedByKey(lesson.key);
}

}  // namespace

void GameTopLayer::setMenuLayerDisPlay() {
    updateTopRightMenuLayout();
    addDropDownBackground();
    // Each group gets its own menu under the same index, and the rows below find theirs by it. The
    // menus must exist before the first button.
    for (std::size_t group = 0; group < groups_.size(); ++group) {
        menus_[group] = groups_[group]->addChild(Menu::create(), Vec2{});
    }
    for (const ButtonRow& row : kButtons) {
        if (row.titleKey.empty()) continue;
        // The tag is both the key in buttons_ and the number on the node, from which menuClicked()
        // reads it back.
        buttons_[row.tag] = menus_[row.group]->addChild(setupMenu(row.tag, row.picture, row.pressedPicture),
                                                        getMenuLocation(row.tag), 0, toInt(row.tag));
    }
    addActionMenus();
    // The titles come after the buttons, because they look each one up with at(), which throws for
    // a missing one.
    addNameForAllMenus();
    updateMenuParticle();
}

Ref<MenuItem> GameTopLayer::setupMenu(Tag tag, std::string_view picture, std::string_view pressedPicture) {
    const auto onPress = [this](MenuItem& button) { menuClicked(button); };
    if (tag == Tag::MenuGroup) {
        // In its corner it is hard to hit, so it listens beyond its picture.
        return GameHelper::menuItemWithSprite(Sprite::create(picture), Sprite::create(pressedPicture),
                                              nullptr, onPress, 1.2f, 2, false);
    }

    auto button = MenuItem::create(picture, pressedPicture, onPress);
    if (tag == Tag::OnlineRewards) {
        // The reward button starts out grey and deaf to taps, and has to be enabled later.
        button->setDisabledImage(Sprite::create("reward_dia_gray.png"));
        button->setEnabled(false);
    } else if (tag == Tag::ChangeBackground) {
        // Its picture is a plain plate that other rows name too, so its own symbol is laid on top.
        button->addChild(Sprite::create("button_maps.png"), button->center(), 1);
    }
    return button;
}

Ref<MenuItem> GameTopLayer::getMenuItemWithTag(Tag tag) const {
    const auto found = buttons_.find(tag);
    // Rows without a title never got a button, so callers must expect null.
    return found == buttons_.end() ? nullptr : found->second;
}

void GameTopLayer::menuClicked(MenuItem& button) {
    if (!delegate_) return;
    updateMenuFingerWithTag(Tag{button.tag()}, false, 0);
    delegate_->menuClicked(button);
}

void GameTopLayer::sendCommand(Tag tag) {
    // The delegate knows commands only as pressed buttons, so a bare item carries the tag. It is
    // held here just for the call, and a delegate that needs it longer must keep its own
    // reference.
    const auto sender = make<MenuItem>();
    sender->setTag(toInt(tag));
    if (delegate_) delegate_->menuClicked(*sender);
}

// Unlocking

bool GameTopLayer::islockWithTag(Tag tag) const {
    // Despite the name, true means that the button is open to the player: insertMenuWithTag()
    // makes it visible by this answer.
    if (tag == Tag::BadgeCollect) return GameHelper::canUnlockContent(kBadgeContent);
    return tag == Tag::DailyMission || tag == Tag::Backpack || tag == Tag::Settings ||
           tag == Tag::MenuGroup || tag == Tag::Nickname;
}

void GameTopLayer::insertMenuWithTag(Tag tag, float delay, bool glow) {
    const Ref<MenuItem> button = getMenuItemWithTag(tag);
    if (!button) return;
    // setMenuLayerDisPlay() built the badge button in the top group, and here it changes to the
    // bottom group's menu.
    if (tag == Tag::BadgeCollect) menus_[kBottomGroup]->addChild(button);

    // It has to leave the drop-down before refreshMenusWithDelay(), which passes over the buttons
    // in there.
    std::erase(dropDown_, button);
    refreshActionMenus();
    // An animation cut off halfway could leave the button at an odd size, so the scale is reset as
    // well.
    button->stopAllActions();
    button->setScale(1);
    button->setVisible(islockWithTag(tag));
    // A button that is still closed to the player gets no announcement, lesson or move.
    if (!button->isVisible()) return;

    // The announcement waits as long as the other buttons need to make room.
    if (glow) after(delay, [this, tag] { announceNewButton(tag); });
    if (isDue(kBadgeLesson, tag)) sendCommand(kBadgeLesson.command);
    refreshMenusWithDelay(delay, tag);
}

void GameTopLayer::announceNewButton(Tag tag) {
    // These two are pointed out with the finger, the others with sparks.
    if (tag == Tag::ChallengeRanking || tag == Tag::AutoFire) {
        updateMenuFingerWithTag(tag, true, 0);
    } else {
        playMenuParticleWithTag(tag, 0, true);
    }
    for (const Lesson& lesson : kDelayedLessons) {
        if (isDue(lesson, tag)) sendCommand(lesson.command);
    }
}

// Sends the buttons that can come and go to their own places.
void GameTopLayer::refreshMenusWithDelay(float delay, Tag immediate) {
    for (const Tag tag : {Tag::DailyMission, Tag::BadgeCollect}) {
        if (!islockWithTag(tag) || isInDropDown(tag)) continue;
        MenuItem& button = *buttons_.at(tag);
        // The new button appears in its place at once, and only the other one slides. For a new
        // DailyMission and a delay of 0.5, the badge button takes half a second.
        if (delay == 0 || tag == immediate) {
            button.setPosition(getMenuLocation(tag));
        } else {
            button.run(moveTo(delay, getMenuLocation(tag)));
        }
    }
}

// Titles

void GameTopLayer::addNameForAllMenus() {
    // On this one channel the menu button goes by another name.
    const bool telecom = GameHelper::AppChannelID.code == kTelecomChannel;
    for (const ButtonRow& row : kButtons) {
        if (row.titleKey.empty()) continue;
        const bool renamed = telecom && row.tag == Tag::MenuGroup;
        addNameForOneMenu(*buttons_.at(row.tag), renamed ? "name_telecom_menu" : row.titleKey,
                          {0, -row.titleDrop});
    }
    // The setting is applied once at the end, to all the titles just made.
    setTitlesVisible(button_title::areWanted());
}

void GameTopLayer::addNameForOneMenu(MenuItem& button, std::string_view key, Vec2 offset) {
    const Ref<Label> title = button_title::create(key);
    // The list holds weak references, so a title still goes when its parent does.
    titles_.push_back(title);
    if (button.tag() == toInt(Tag::MenuGroup)) {
        // This button turns, and its title must not.
        groups_[kTopGroup]->addChild(title, button.position() + offset, 1);
    } else {
        // A child's place counts from the button's corner, hence the centre: a button of 60 by 60
        // with a drop of 20 has its title at (30, 10). The menu button's title hangs on the group,
        // and so starts from the button's position.
        button.addChild(title, button.center() + offset, 2);
    }
}

void GameTopLayer::addSpecialBtnToTop(const Ref<Node>& /*button*/, const Ref<Node>& title) {
    titles_.push_back(title);
    // A title that joins later has missed setTitlesVisible(), so it takes over the state
    // remembered from the last call.
    title->setVisible(titlesVisible_);
}

void GameTopLayer::setTitlesVisible(bool visible) {
    titlesVisible_ = visible;
    for (const WeakRef<Node>& title : titles_) {
        // Titles that are gone give null here and are passed over, though their entries stay in
        // the list.
        if (const Ref<Node> living = title.lock()) living->setVisible(visible);
    }
}

}  // namespace lagoon
