// The menu that drops down from the top bar's "more" button.

#include "battle/bars/GameTopLayer.h"
#include "foundation/helper/GameHelper.h"

namespace lagoon {
namespace {

using Tag = GameSubLayerTag;

constexpr float kBackgroundFadeSeconds = 0.5f;
constexpr float kToggleRestSeconds = 0.3f;
constexpr float kOpenDegrees = 90;
constexpr int kScaleTag = 1;

// Entries stand in a column 92 apart, counted down from the top right corner: index 0 has offset
// -148, index 2 has -148 - 184 = -332.
Vec2 placeOfEntry(std::size_t index) {
    constexpr Vec2 kFirst{-48, -148};
    constexpr Vec2 kPitch{0, -92};
    return GameHelper::caculatePosition2(GameHelper::getReferencePoint(ReferencePointType::TopRight),
                                         kFirst + kPitch * static_cast<float>(index));
}

// Stopping the previous scale action first keeps a quick close from competing with an opening
// still under way. A move started by refreshActionMenus carries no such tag here and goes on.
void rescale(Node& entry, Action action) {
    entry.stopAction(kScaleTag);
    entry.run(std::move(action), kScaleTag);
}

}  // namespace

// It is a button without a handler, so that a tap between two entries does not fire the cannon.
void GameTopLayer::addDropDownBackground() {
    dropDownBackground_ =
        addButton(*groups_[kTopGroup], MenuItem::create("button_mask.png", "button_mask.png", {}),
                  GameHelper::getReferencePoint(ReferencePointType::TopRight));
    dropDownBackground_->setAnchor({0.9f, 1});
    dropDownBackground_->setOpacity(0);
    dropDownBackground_->setVisible(false);
}

void GameTopLayer::addActionMenus() {
    // The order of this list is the order on screen from the top. A locked BadgeCollect is left
    // out, and since the current size serves as the index, the next entry takes its place. Nothing
    // is cleared beforehand, so a second call would append the entries again.
    for (const Tag tag : {Tag::BadgeCollect, Tag::Settings, Tag::ChangeBackground, Tag::RemoveAds}) {
        if (tag == Tag::BadgeCollect && islockWithTag(tag)) continue;
        const Ref<MenuItem>& entry = buttons_.at(tag);
        entry->setPosition(placeOfEntry(dropDown_.size()));
        entry->setScale(0);
        dropDown_.push_back(entry);
    }
}

// Slides each entry to the place of its present index, which closes gaps after dropDown_ has
// changed.
void GameTopLayer::refreshActionMenus() {
    for (std::size_t i = 0; i < dropDown_.size(); ++i) dropDown_[i]->run(moveTo(0.3f, placeOfEntry(i)));
}

bool GameTopLayer::isInDropDown(Tag tag) const {
    return std::ranges::find(dropDown_, getMenuItemWithTag(tag)) != dropDown_.end();
}

void GameTopLayer::topMenusClicked() { changeTopMenus(!dropDownOpen_, true); }

void GameTopLayer::changeTopMenus(bool open, bool animated) {
    const Ref<MenuItem> toggle = getMenuItemWithTag(Tag::MenuGroup);
    // Without the toggle nothing changes, and dropDownOpen_ keeps its value.
    if (!toggle) return;
    open ? openTopMenus() : closeTopMenus(animated);

    // The toggle rests while it turns and 0.3 seconds longer: 0.5 seconds on opening, 0.8 on
    // closing. stopAllActions also drops an earlier re-enabling call, so the new sequence has to
    // end with its own.
    toggle->setEnabled(false);
    toggle->stopAllActions();
    toggle->run(sequence(open ? rotateTo(0.2f, kOpenDegrees) : rotateTo(0.5f, 0), delay(kToggleRestSeconds),
                         call([button = toggle.get()] { button->setEnabled(true); })));
}

void GameTopLayer::openTopMenus() {
    dropDownOpen_ = true;
    dropDownBackground_->setVisible(true);
    // A close may still be pending, and its final hide would make the reopened background vanish.
    dropDownBackground_->stopAllActions();
    dropDownBackground_->run(fadeTo(kBackgroundFadeSeconds, kOpaque));

    float wait = 0;
    for (const Ref<MenuItem>& entry : dropDown_) {
        entry->setScale(0);
        // Each entry overshoots to 1.2, dips to 0.9 and settles at 1, starting 0.05 seconds after
        // the one above it.
        rescale(*entry, sequence(delay(wait), scaleTo(0.2f, 1.2f), scaleTo(0.1f, 0.9f), scaleTo(0.1f, 1)));
        wait += 0.05f;
    }
}

void GameTopLayer::closeTopMenus(bool animated) {
    // A pace of 0 turns every duration below into zero, so an immediate close runs the same
    // sequences to the same end.
    const float pace = animated ? 1 : 0;
    dropDownOpen_ = false;
    dropDownBackground_->stopAllActions();
    dropDownBackground_->run(sequence(fadeTo(pace * kBackgroundFadeSeconds, 0), hide()));

    // The lowest entry goes first.
    auto behind = static_cast<float>(dropDown_.size());
    for (const Ref<MenuItem>& entry : dropDown_) {
        // With four entries the first waits 0.4 seconds and the last 0.1.
        rescale(*entry, sequence(delay(pace * 0.1f * behind--), scaleTo(pace * 0.2f, 0)));
    }
    removeLockMessages();
}

}  // namespace lagoon
