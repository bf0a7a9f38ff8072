/*
 * Builds the sprite of a fish out of frame names and runs its swimming, blinking and capture
 * animations. The kind decides which names are used, which moving parts are added and how deep the
 * blink goes, while frame counts and delays come from info_. setupFishSprite creates body_ and
 * starts the swim loops, so it has to come before the rest; blinking and capture do nothing
 * without a body. A capture ends by telling the delegate.
 */
#include <algorithm>
#include <array>
#include <utility>

#include "battle/fish/GameFish.h"
#include "engine/render/SpriteFrames.h"
#include "foundation/helper/GameHelper.h"
#include "foundation/helper/NodeShorthands.h"

namespace lagoon {
namespace {

constexpr std::array kSheets{"fish1-5.plist",   "fish6-8.plist",  "fish12-14.plist", "fish15-18.plist",
                             "fish19-21.plist", "fishGold.plist", "fishNew1.plist"};

constexpr float kBlinkFadeSeconds = 0.1f;
// Its own tag lets a new blink replace the old one while the swim and trail actions on the same
// body run on.
constexpr int kBlinkActionTag = 998;
// Above every organ, whose depths go no higher than 2.
constexpr int kBombDepth = 10;

bool isOneOf(FishType kind, std::initializer_list<FishType> kinds) {
    return std::ranges::find(kinds, kind) != kinds.end();
}

/// The kinds that were drawn later abbreviate their parts' names, and mostly pad their frame numbers.
bool isLateKind(FishType kind) { return kind >= FishKind::Sunfish; }
bool isDrawnWhole(FishType kind) { return isOneOf(kind, {FishKind::LumpFish, FishKind::Cuttlefish}); }

/// A still body with moving parts on top, rather than one picture for each frame.
bool isAssembled(FishType kind) {
    // This goes by the order of the values in FishKind, so the place of a new kind decides how it
    // is drawn and which frame names it needs.
    return kind == FishKind::BlueFish || (kind >= FishKind::Bass && !isDrawnWhole(kind));
}

struct Organ {
    std::string_view part;
    int depth;
};

// Lists the moving parts of a kind with their depth relative to the body: below 0 is behind it,
// above 0 in front. BlueFish, for example, gets five: "_sha_" at -1, its tail, "_fin_" and rear at
// 1, and "_eye_" at 2.
std::vector<Organ> organsOf(FishType kind) {
    using K = FishKind;
    std::vector<Organ> organs;
    if (isAssembled(kind) || kind == K::LionFish) organs.push_back({"_sha_", -1});
    if (!isAssembled(kind)) return organs;

    organs.push_back({isLateKind(kind) ? "_tai_" : "_tail_", 1});
    organs.push_back({"_fin_", isOneOf(kind, {K::Piranha, K::GoldPiranha}) ? -1 : 1});
    if (isOneOf(kind, {K::ZebraShark, K::Catfish})) organs.push_back({"_fin2_", 1});
    if (!isOneOf(kind, {K::Bass, K::WolfFish, K::ZebraShark, K::MantaRay, K::FlyingFish})) {
        organs.push_back({isLateKind(kind) ? "_rea_" : "_rear_", 1});
    }
    if (isOneOf(kind, {K::BlueFish, K::Dorado, K::WolfFish, K::Piranha, K::GoldPiranha, K::Sturgeon,
                       K::ZebraShark, K::FlyingFish})) {
        organs.push_back({"_eye_", 2});
    }
    return organs;
}

/// Small fish fade further, or their blink would go unseen.
int blinkOpacity(FishType kind) {
    using K = FishKind;
    // A lower opacity is a deeper fade, so 127 blinks the hardest and 204 the least.
    if (isOneOf(kind, {K::ClownFish, K::MiniFish, K::RedFish, K::YellowFish})) return 127;
    return isOneOf(kind, {K::BlueFish, K::LanternFish, K::Thorn}) ? 165 : 204;
}

void addBomb(Sprite& body) {
    const auto bomb = body.addChild(Sprite::create("lanternfishcap_bomb1.png"), body.center(), kBombDepth);
    const auto fuse = bomb->addChild(ParticleSystemWithFile("daohuoxia3.plist"), bomb->center() + Vec2{0, 5});
    fuse->setPositions(ParticleSystem::Positions::Relative);
    fuse->style.speed = 50;
    fuse->setScale(0.8f);
}

}  // namespace

void GameFish::loadSheets() {
    for (const char* sheet : kSheets) SpriteFrames::loadSheet(sheet);
}

void GameFish::setupFishSprite(bool bomb) {
    // A body that is not assembled starts on the first picture of its own swim loop; an assembled
    // one keeps "_body.png" while its organs move.
    const char* suffix = isAssembled(kind_) ? "_body.png" : isDrawnWhole(kind_) ? "_mov_01.png" : "_1.png";
    body_ = Sprite::create(std::string(info_.name) + suffix);
    if (bomb) addBomb(*body_);
    addSwimAction();
}

void GameFish::addSwimAction() {
    if (!isAssembled(kind_)) {
        const char* part = isDrawnWhole(kind_) ? "_mov_" : "_";
        body_->run(createFramesAction(part, info_.runFrames, info_.runDelay), kSwimActionTag);
    }
    // Organs take the same frame count and delay as a body that swims by frames, which keeps all
    // loops in step.
    for (const auto& [part, depth] : organsOf(kind_)) addOrgans(part, info_.runFrames, info_.runDelay, depth);
}

void GameFish::addOrgans(std::string_view part, int frames, float delay, int depth) {
    const Vec2 lift{0, kind_ == FishKind::GoldPiranha && part == "_sha_" ? 4 : 0};
    const auto organ =
        body_->addChild(Sprite::create(frameNames(part, 1).front()), body_->center() + lift, depth);
    // It runs without a tag, so stopping the swim action of the body does not stop the organs.
    organ->run(createFramesAction(part, frames, delay));
}

// Loops without end. Where one pass is wanted, as in a capture, animate is used directly.
Action GameFish::createFramesAction(std::string_view part, int frames, float delay) const {
    return forever(animate(frameNames(part, frames), delay));
}

std::vector<std::string> GameFish::frameNames(std::string_view part, int frames) const {
    // Frame 3 of "_fin_" ends in "_fin_03.png" for Sunfish, but in "_fin_3.png" for a kind before
    // it or for Arothron. Numbers start at 1, and callers that take front() must ask for at least
    // one frame.
    const char* format = isLateKind(kind_) && kind_ != FishKind::Arothron ? "%s%s%02d.png" : "%s%s%d.png";
    std::vector<std::string> names;
    names.reserve(frames);
    for (int number = 1; number <= frames; ++number)
        names.push_back(formatText(format, info_.name, part, number));
    return names;
}

void GameFish::blink(bool forever) {
    if (!body_) return;
    // A short blink is ignored while another runs, but an endless one always takes over. The
    // endless one never clears blinking_, so later short blinks cannot cut it off.
    if (!std::exchange(blinking_, true) || forever) blinkSprite(*body_, forever);
}

// Fades the child sprites first, each with an action of its own, then the sprite itself. Children
// that are not sprites are passed over, with all that hangs from them.
void GameFish::blinkSprite(Node& sprite, bool forever) {
    for (const Ref<Node>& child : sprite.children()) {
        if (dynamic_cast<Sprite*>(child.get())) blinkSprite(*child, forever);
    }
    const Action pulse =
        sequence(fadeTo(kBlinkFadeSeconds, blinkOpacity(kind_)), fadeTo(kBlinkFadeSeconds, kOpaque));
    // Every part runs this at its end, but only the body may clear the flag, as it stands for the
    // fish as a whole.
    const auto done = [this](Node& blinked) {
        if (&blinked == body_.get()) blinking_ = false;
    };
    // A fish that is hit again and again must not pile up endless blinks.
    sprite.stopAction(kBlinkActionTag);
    // Two pulses of 0.1 seconds down and 0.1 up make a short blink of 0.4 seconds. The parameter
    // hides the function forever, hence the qualified name.
    sprite.run(forever ? engine::forever(pulse) : sequence(repeat(pulse, 2), call(guard(done))),
               kBlinkActionTag);
}

void GameFish::runCaptureAction(bool bomb) {
    if (!body_) return;
    captured_ = true;
    // Organs, bomb and running actions must go before the struggle starts: an old swim loop would
    // keep changing the picture, and a trail would carry the caught fish on.
    body_->removeAllChildren();
    body_->stopAllActions();

    const bool earlyKind = kind_ >= FishKind::ClownFish && kind_ <= FishKind::GoldWhale;
    Action struggle =
        bomb ? GameHelper::frameAction("bomfish", info_.capFrames, info_.capDelay, 1)
             : animate(frameNames(earlyKind ? "cap_" : "_arr_", info_.capFrames), info_.capDelay);
    // The captured reference keeps the fish alive through the struggle, since captureFish has by
    // then erased it from the lists of the layer.
    body_->run(
        sequence(std::move(struggle), call([fish = self<GameFish>()] { fish->captureActionDidEnd(); })));
}

void GameFish::captureActionDidEnd() {
    if (delegate_) delegate_->gameFishCaptureActionDidEnd(*this);
}

}  // namespace lagoon
