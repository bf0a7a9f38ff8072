// GameHelper: sprite sheets and the animations that many screens share.

#include "foundation/helper/GameHelper.h"

namespace lagoon {
namespace {

std::string sheetFile(std::string_view name) { return formatText("%s.plist", name); }
std::string textureFile(std::string_view name) { return formatText("%s.pvr.ccz", name); }

/// Children first.
void forSubtree(Node& node, const std::function<void(Node&)>& visit) {
    for (const Ref<Node>& child : node.children()) forSubtree(*child, visit);
    visit(node);
}

}  // namespace

void GameHelper::addSpriteFramesWithFile(std::string_view plist) { SpriteFrames::loadSheet(plist); }

void GameHelper::addFrameCacheWithNames(const std::vector<std::string>& names) {
    std::vector<std::string> sheets;
    for (const std::string& name : names) sheets.push_back(sheetFile(name));
    SpriteFrames::loadSheets(sheets);
}

void GameHelper::removeFrameCacheAndTextureWithName(std::string_view name) {
    // The frames and their texture are dropped from separate caches, under two file names made
    // from the same stem.
    SpriteFrames::dropSheet(sheetFile(name));
    Textures::drop(textureFile(name));
}

void GameHelper::removeFrameCacheAndTextureWithNames(const std::vector<std::string>& names) {
    for (const std::string& name : names) removeFrameCacheAndTextureWithName(name);
}

void GameHelper::setTextureAliasWithFile(std::string_view name, bool antiAlias) {
    // Only a texture that is already cached is changed, so the sheet has to be loaded first;
    // otherwise the call does nothing.
    if (const Ref<Texture> texture = Textures::cached(textureFile(name))) {
        texture->setSampling(antiAlias ? Sampling::Smooth : Sampling::Nearest);
    }
}

void GameHelper::setTextureAliasWithNames(const std::vector<std::string>& names, bool antiAlias) {
    for (const std::string& name : names) setTextureAliasWithFile(name, antiAlias);
}

Action GameHelper::frameAction(std::string_view prefix, int count, float frameSeconds, int loops) {
    // The prefix becomes part of a format, so it must not contain a percent sign. "baitflare" with
    // a count of 9 plays baitflare1.png to baitflare9.png.
    return frameActionByFormatName(std::string(prefix) + "%d.png", count, frameSeconds, loops);
}

Action GameHelper::frameActionByFormatName(std::string_view format, int count, float frameSeconds,
                                           int loops) {
    std::vector<std::string> pictures;
    for (int number = 1; number <= count; ++number) pictures.push_back(formatText(format, number));
    Action once = animate(pictures, frameSeconds);
    if (loops == 1) return once;
    // A loop count of 0 or less means endless, so such an action can't have a step after it in a
    // sequence.
    return loops > 1 ? repeat(std::move(once), loops) : forever(std::move(once));
}

Ref<Sprite> GameHelper::showFlashAction() {
    auto bolt = Sprite::create("shandian_1.png");
    // Six pictures of 0.05 s make a round of 0.3 s, repeated until the caller removes the sprite.
    bolt->run(frameAction("shandian_", 6, 0.05f, 0));
    return bolt;
}

void GameHelper::lockSpriteActionWithSprite(Node& lock, float delaySeconds) {
    constexpr Vec2 kShake{8, 0};
    constexpr Vec2 kDrop{0, -20};
    // The shake moves by 8, -16 and 8, which sums to 0, so the lock drops from where it started.
    // Three shakes of 0.4 s and the drop take 1.4 s after the delay.
    const Action shake = sequence(moveBy(0.1f, kShake), moveBy(0.2f, kShake * -2), moveBy(0.1f, kShake));
    lock.run(sequence(delay(delaySeconds), repeat(shake, 3), moveBy(0.2f, kDrop), removeSelf()));
}

void GameHelper::fadeNode(Node* node, int opacity, float duration, bool recursive, bool remove) {
    constexpr float kShortestFade = 0.1f;
    if (!node) return;
    // A duration of 0 or less becomes 0.1 s, and a negative opacity becomes 0.
    const Action fade = sequence(fadeTo(duration > 0 ? duration : kShortestFade, std::max(opacity, 0)),
                                 remove ? removeSelf() : Action());
    recursive ? forSubtree(*node, [&](Node& piece) { piece.run(fade); }) : node->run(fade);
}

void GameHelper::setOpacityRecursive(Node* node, int opacity, float duration, std::function<void()> then) {
    constexpr float kFadeSeconds = 0.2f;
    constexpr float kWaitFactor = 1.1f;
    // Without a node `then` is dropped as well, so a caller can't rely on it to run.
    if (!node) return;
    // Here `then` runs before the call returns, not in a later frame.
    if (duration <= 0) {
        forSubtree(*node, [&](Node& piece) { piece.setOpacity(opacity); });
        if (then) then();
        return;
    }
    // The fade takes kFadeSeconds for any positive duration; the duration only times the callback.
    // With 1 s, the fade ends after 0.2 s and `then` runs after 1.1 s.
    fadeNode(node, opacity, kFadeSeconds, /*recursive=*/true, /*remove=*/false);
    if (then) node->run(sequence(delay(kWaitFactor * duration), call(std::move(then))));
}

}  // namespace lagoon
