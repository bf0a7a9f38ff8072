/*
 * Runs the settings board: it drops in over a darkening mask, passes slider and switch changes on
 * to the game, and slides out before removing itself. The mask and content_ are separate children,
 * so one can fade while the other moves. Callbacks recognise their sender by its address, which is
 * why the sliders are kept in members and the tick boxes in switches_. The opening notice is
 * posted from the constructor, the closing one from remove, after the animations.
 */
#include "features/settings/SettingLayer.h"

#include <utility>

#include "data/DataManager.h"
#include "economy/ui/PanelParts.h"
#include "features/common/CloseButtons.h"
#include "features/settings/NicknameLayer.h"
#include "foundation/codes/Notifications.h"
#include "foundation/device/AndroidReturnController.h"
#include "foundation/widgets/KvSlider.h"
#include "foundation/widgets/MaskLayer.h"

namespace lagoon {
namespace {

constexpr float kSlideSeconds = 0.35f;
constexpr float kEaseRate = 3;
constexpr float kMaskLingerSeconds = 0.25f;
constexpr int kMaskOpacity = 120;

constexpr Size kThumbSize{23, 15};
constexpr float kCaptionX = 30;
constexpr float kCheckMarkX = 38;
constexpr float kSwitchTextX = 52;
constexpr panel::TextStyle kSwitchText{.size = 12, .color = {43, 34, 17}, .anchor = anchor::kLeft};

void showAdverts() {
    // The pause advert appears on odd draws only, while the banner is asked for on each call.
    if (Random::next() % 2 == 1) GameHelper::showGamePauseAd();
    GameHelper::showBannerAtBuyLayer();
}

}  // namespace

SettingLayer::SettingLayer() : config_(DataManager::sharedManager().config) {
    mask_ = addChild(MaskLayer::create(color::kBlack, 0, GameHelper::visibleSize()));
    content_ = addChild(make<Layer>());
    updateButtonChain();
    addBoard();
    dropIn();
    postNotification(notice::kSettingDidOpen);
}

// Takes down the banner from showAdverts, even when the layer is dropped without
// closeButtonClicked.
SettingLayer::~SettingLayer() { GameHelper::destroyBannerAd(); }

bool SettingLayer::isRemindFightResultEnabled() {
    return DataManager::sharedManager().config.getBoolForType(ConfigBoolType::RemindKingOfFight);
}

void SettingLayer::addBoard() {
    board_ = content_->addChild(Sprite::create("pause_bg.png"), GameHelper::visibleSize().center());
    board_->addChild(Sprite::create(GameHelper::localize("setting.png")), board_->at(0.46f, 0.94f));

    effectSlider_ = addVolumeRow("pause_audio.png", 0.8f);
    musicSlider_ = addVolumeRow("pause_bgmusic.png", 0.72f);
    // A slider reports its new value, so it has to be known by now.
    effectSlider_->setValue(config_.getEffectVolume());
    musicSlider_->setValue(config_.getMusicVolume());

    addSwitchRow(ConfigBoolType::InterfaceDes, "explanation_visible", 0.6f);
    addSwitchRow(ConfigBoolType::IconTitle, "icon_title_visible", 0.5f);
    addLargeCloseButton(*board_, board_->at(1.04f, 0.35f), [this] { closeButtonClicked(); });
}

Ref<KvSlider> SettingLayer::addVolumeRow(std::string_view caption, float height) {
    constexpr float kGap = 5;
    const float y = board_->height() * height;
    const auto title = board_->addChild(Sprite::create(GameHelper::localize(caption)), Vec2{kCaptionX, y});
    // The anchor has to be set before the bounding box is read for the next picture. A caption 40
    // wide then ends at 30 + 40 = 70, and the picture starts at 75.
    title->setAnchor(anchor::kLeft);
    board_->addChild(Sprite::create("setingDown.png"), Vec2{title->boundingBox().maxX() + kGap, y})
        ->setAnchor(anchor::kLeft);
    board_->addChild(Sprite::create("setingUp.png"), board_->at(0.775f, height));

    auto slider = KvSlider::create(Sprite::create("pause_rate_bg.png"), Sprite::create("pause_rate_m.png"),
                                   Sprite::create("pause_button.png"), Sprite::create("pause_button_cli.png"),
                                   kThumbSize);
    slider->setDelegate(this);
    return board_->addChild(slider, board_->at(0.55f, height));
}

void SettingLayer::addSwitchRow(ConfigBoolType type, std::string_view captionKey, float height) {
    const float y = board_->height() * height;
    const auto mark = board_->addChild(SettingCheckMark::create(), Vec2{kCheckMarkX, y});
    // Showing the stored value does not reach the delegate, so building a row writes nothing back
    // to config_.
    mark->checkMark(config_.getBoolForType(type));
    mark->setDelegate(this);
    switches_[mark.get()] = type;
    panel::addText(*board_, panel::text(captionKey), kSwitchText, {kSwitchTextX, y});
}

void SettingLayer::dropIn() {
    // Content starts one screen height up and falls to its origin. The adverts come last in the
    // sequence, so they wait until the board has landed.
    content_->setPositionY(GameHelper::visibleSize().height);
    content_->run(sequence(easeElasticOut(moveTo(kSlideSeconds, {})), call([] { showAdverts(); })));
    mask_->run(fadeTo(kSlideSeconds, kMaskOpacity));
}

void SettingLayer::sliderValueDidChange(KvSlider& slider, float value) {
    if (&slider == musicSlider_.get()) GameHelper::setMusicVolume(value);
    if (&slider == effectSlider_.get()) GameHelper::setEffectVolume(value);
}

void SettingLayer::sliderTouchDidEnd(KvSlider& slider, float value) {
    if (&slider == musicSlider_.get()) config_.setMusicVolume(value);
    if (&slider == effectSlider_.get()) {
        // A sample shot, so that the player hears an effect at the chosen volume.
        GameHelper::playCannonSound(CannonSoundType::Fire);
        config_.setEffectVolume(value);
    }
}

void SettingLayer::checkMarkDidChange(SettingCheckMark& mark, bool on) {
    if (const auto found = switches_.find(&mark); found != switches_.end())
        config_.setBoolForType(found->second, on);
}

void SettingLayer::closeButtonClicked() {
    // The layer stays on screen during its exit, and a second tap would start the actions again.
    // Only the first call gets past this.
    if (std::exchange(closing_, true)) return;
    AndroidReturnController::sharedController().close();
    content_->run(easeIn(moveTo(kSlideSeconds, {0, 2 * GameHelper::visibleSize().height}), kEaseRate));
    // The mask waits 0.25 s and fades for 0.35 s, so remove runs after about 0.6 s, when the 0.35
    // s slide of the board is over.
    mask_->run(sequence(delay(kMaskLingerSeconds), fadeTo(kSlideSeconds, 0), call([this] { remove(); })));
}

void SettingLayer::remove() {
    postNotification(notice::kSettingDidClose);
    removeFromParent();
}

void SettingLayer::nameButtonClicked() {
    // The flag is cleared in nicknameLayerDidEnd. Until then, further calls move the board but add
    // no second dialog.
    if (!std::exchange(nicknameDialogOpen_, true)) {
        // The dialog lays itself out in world points.
        content_->addChild(NicknameLayer::create(this), -GameHelper::visibleOrigin());
    }
    slideBoardTo(GameHelper::visibleSize().at(0.5f, 1.5f));
}

void SettingLayer::nicknameLayerDidEnd(bool changed) {
    nicknameDialogOpen_ = false;
    // NicknameLayer stores an accepted name before it closes with true, so the new name can be
    // read here.
    if (changed) updateButtonChain();
    settingButtonClicked();
}

void SettingLayer::settingButtonClicked() { slideBoardTo(GameHelper::visibleSize().center()); }

void SettingLayer::updateButtonChain() { nickname_ = DataManager::sharedManager().user.getUserName(); }

// Moves the board alone. The nickname dialog is a child of content_ and would be carried off if
// that moved instead.
void SettingLayer::slideBoardTo(Vec2 position) {
    board_->run(easeInOut(moveTo(kSlideSeconds, position), kEaseRate));
}

}  // namespace lagoon
