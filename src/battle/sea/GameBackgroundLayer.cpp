/*
 * Draws the sea as one picture and can swap it behind a moving wave. A timer moves the wave left
 * and, when a new map is waiting, widens the strip of it that shows at the right; a second timer
 * trims the ink, if there is any. Once the wave's tail has left the screen, finishSweep stops the
 * timers, drops the wave and the ink, makes the incoming map the current one and tells the
 * delegate. During a swap image_ already names the new map while current_ is still the old
 * picture.
 */
#include "battle/sea/GameBackgroundLayer.h"

#include "data/DataManager.h"
#include "engine/render/Renderer.h"
#include "foundation/helper/GameHelper.h"

namespace lagoon {
namespace {

constexpr float kMapWidth = 540;
constexpr float kTickSeconds = 1.0f / 60;
// A tick of 1/60 s is 1/78 of this, so the crest needs 78 ticks to cross the screen.
constexpr float kSweepSeconds = 1.3f;
/// The share of the screen that the wave crosses in one tick.
constexpr float kTickShare = kTickSeconds / kSweepSeconds;
constexpr float kWaveCrest = 0.37f;  // as a fraction of the wave's width
constexpr float kInkLead = 5;
constexpr float kTintSeconds = 0.35f;

constexpr std::string_view kWaveTimer = "wave";
constexpr std::string_view kInkTimer = "ink";

std::string sheetOf(GameBackgroundImage image) { return formatText("map%d.plist", image + 1); }

void fillScreenFromRight(Sprite& map) {
    const Rect screen = Director::shared().visibleRect();
    // The larger ratio covers the screen in both directions. A map of 540 by 320 on a screen of
    // 568 by 320 is scaled by about 1.05. This divides by the map's width, so it has to run before
    // showRightPart cuts that to 0.
    map.setScale(std::max(screen.size.width / map.width(), screen.size.height / map.height()));
    map.setAnchor(anchor::kRight);
    map.setPosition(screen.at(1, 0.5f));
}

void showRightPart(Sprite& map, float width) {
    // The map is anchored at its right edge, so a wider strip grows to the left. A width of 90
    // shows the picture from 450 to 540.
    map.setTextureRect({kMapWidth - width, 0, width, map.height()});
}

}  // namespace

GameBackgroundLayer::GameBackgroundLayer() : image_(DataManager::sharedManager().getNowUseBackgroundType()) {
    current_ = addChild(backgroundSpriteWithImage(image_));
    fillScreenFromRight(*current_);
}

Ref<Sprite> GameBackgroundLayer::createWave() {
    auto wave = Sprite::create("clean_wave.png");
    wave->setAnchor({kWaveCrest, 0.5f});
    // The anchor makes the wave's position that of its crest. Starting 0.37 of its width beyond
    // the edge puts its left side exactly on the edge: 74 for a wave 200 wide.
    wave->setPosition(Director::shared().visibleRect().at(1, 0.5f) + Vec2{wave->width() * kWaveCrest, 0});
    return wave;
}

Ref<Sprite> GameBackgroundLayer::backgroundSpriteWithImage(GameBackgroundImage image) {
    // A number without a map shows the first one. File names count from 1.
    if (image < 0 || image >= kMapCount) image = 0;
    GameHelper::addSpriteFramesWithFile(sheetOf(image));
    return Sprite::create(formatText("map%d.jpg", image + 1));
}

Color GameBackgroundLayer::colorWithType(GameBackgroundColor color) {
    switch (color) {
        case GameBackgroundColor::Red: return color::kRed;
        case GameBackgroundColor::Blue: return color::kBlue;
        case GameBackgroundColor::Green: return color::kGreen;
        default: return color::kWhite;
    }
}

void GameBackgroundLayer::setPaused(bool paused) { paused ? pauseTimers() : resumeTimers(); }

void GameBackgroundLayer::changeImage(GameBackgroundImage image, Ref<Node> wave) {
    // A map still being revealed is adopted at once. This must come before image_ changes, because
    // the clean-up spares the map that image_ names.
    if (incoming_) adoptIncomingBackground();
    image_ = image;
    incoming_ = addChild(backgroundSpriteWithImage(image));
    incoming_->setColor(colorWithType(tint_));
    fillScreenFromRight(*incoming_);
    showRightPart(*incoming_, 0);
    changeWithWave(std::move(wave));
}

void GameBackgroundLayer::changeWithWave(Ref<Node> wave) {
    wave_ = std::move(wave);
    schedule(kWaveTimer, kTickSeconds, [this] { updateWave(); });
}

void GameBackgroundLayer::changeWithWaveAndIndianInk(Ref<Node> wave, Ref<Sprite> ink) {
    changeWithWave(std::move(wave));
    ink_ = std::move(ink);
    if (!ink_) return;
    // Kept because width() shrinks as the ink is trimmed. The ink is anchored on its left, so it
    // is wiped away from the right.
    inkWidth_ = ink_->width();
    ink_->setAnchor(anchor::kLeft);
    ink_->setPosition(GameHelper::getCenter() - Vec2{inkWidth_ / 2, 0});
    schedule(kInkTimer, kTickSeconds, [this] { updateIndianInk(); });
}

void GameBackgroundLayer::changeColor(GameBackgroundColor color, bool animated) {
    if (color == tint_) return;
    // tint_ follows when the fade ends; changeImage reads it to colour a new map.
    current_->run(sequence(tintTo(animated ? kTintSeconds : 0, colorWithType(color)),
                           call([this, color] { setBackgroundColor(color); })));
}

// A blast shakes this layer, and the map fits the screen exactly: a copy that stays put fills the gaps.
void GameBackgroundLayer::draw(Renderer& renderer) {
    if (position() == Vec2{} || !current_->frame()) return;
    const Rect shaken = current_->boundingBox();
    // What is drawn here moves with the layer, so taking off the layer's position holds the copy
    // still. With the layer at (5, 0) it is drawn at -5.
    renderer.drawPicture(*current_->frame(), current_->textureRect(),
                         {shaken.origin - position(), shaken.size}, {.tint = Tint::of(current_->color())});
}

void GameBackgroundLayer::updateWave() {
    const Rect screen = Director::shared().visibleRect();
    const float crest = wave_->position().x;
    const float tail = crest + wave_->width() * (1 - wave_->anchor().x);
    // Returns at once, because finishSweep has let go of the wave that the lines below use.
    if (tail < screen.minX()) return finishSweep();

    // The new map grows only while the crest is on the screen, which keeps its edge hidden in the
    // wave.
    if (incoming_ && crest >= screen.minX() && crest < screen.maxX()) updateNewBackgroundWidth();
    wave_->setPositionX(crest - kTickShare * screen.size.width);
}

void GameBackgroundLayer::updateNewBackgroundWidth() {
    // One step is 540 / 78, about 6.9 of the picture's own units, so 78 steps reveal all of it.
    // The cap stops rounding from running past the picture.
    showRightPart(*incoming_, std::min(incoming_->width() + kTickShare * kMapWidth, kMapWidth));
}

void GameBackgroundLayer::updateIndianInk() {
    const Rect screen = Director::shared().visibleRect();
    const float inkOffset = screen.size.width - inkWidth_;
    const float shown = wave_->position().x - wave_->width() * wave_->anchor().x / 2 + inkOffset / 2 +
                        screen.minX() + kInkLead;
    if (shown < 0) return unschedule(kInkTimer);
    if (shown <= inkWidth_) ink_->setTextureRect({0, 0, shown, ink_->height()});
}

void GameBackgroundLayer::finishSweep() {
    // The ink's timer reads wave_, so both timers have to stop before the wave is dropped.
    unscheduleAll();
    wave_.reset();
    ink_.reset();
    if (incoming_) adoptIncomingBackground();
    // Told last, when the new map is in place and no timer is running.
    if (delegate_) delegate_->gameBackgroundImageDidChange();
}

void GameBackgroundLayer::adoptIncomingBackground() {
    current_->removeFromParent();
    current_ = std::exchange(incoming_, nullptr);
    // The map may be adopted in the middle of a sweep, when just a strip of it shows.
    showRightPart(*current_, kMapWidth);
    // A map is the largest picture in the game, and the one on screen keeps its own texture alive.
    for (GameBackgroundImage image = 0; image < kMapCount; ++image) {
        if (image != image_) GameHelper::removeFrameCacheAndTextureWithName(formatText("map%d", image + 1));
    }
}

}  // namespace lagoon
