/*
 * Draws a box with a tick that stays in place and is only made opaque or transparent.
 */
#include "features/settings/SettingCheckMark.h"

namespace lagoon {
namespace {

constexpr Vec2 kMarkOffset{3, 2};
constexpr float kMarkScale = 1.5f;

}  // namespace

SettingCheckMark::SettingCheckMark() {
    addButton(
        *this,
        MenuItem::create("setting_mark_bg.png", "setting_mark_bg.png", [this] { checkButtonClicked(); }), {});
    mark_ = addChild(Sprite::create("setting_mark.png"), kMarkOffset);
    mark_->setScale(kMarkScale);
    checkMark(false);
}

void SettingCheckMark::checkMark(bool on) {
    checked_ = on;
    mark_->setOpacity(on ? kOpaque : 0);
}

void SettingCheckMark::checkButtonClicked() {
    checkMark(!checked_);
    // Comes after the change, so isTrue already agrees with the value passed on.
    if (delegate_) delegate_->checkMarkDidChange(*this, checked_);
}

}  // namespace lagoon
