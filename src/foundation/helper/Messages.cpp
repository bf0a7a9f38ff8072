// GameHelper: the message box and the loading indicator.

#include "foundation/helper/GameHelper.h"
#include "foundation/widgets/MaskLayer.h"

namespace lagoon {
namespace {

// The tags are how later calls find the box and the indicator on the running scene, so the two
// must differ.
constexpr int kMessageTag = 2013120301;
constexpr int kLoadingTag = 2013120302;
// Above everything else that goes straight onto a scene.
constexpr int kLoadingDepth = 100;
constexpr int kMessageDepth = 101;

constexpr float kMessageFadeSeconds = 0.2f;
// Must equal the constant of the same name in TextBoxes.cpp, where this tag makes a note rise as
// it leaves.
constexpr int kRisingBoxTag = 1;

// Null when no scene is running or the scene has no child with this tag.
Ref<Node> onRunningScene(int tag) {
    const Ref<Scene> scene = Director::shared().runningScene();
    return scene ? scene->childByTag(tag) : nullptr;
}

// The mask starts at opacity 0, so it shows nothing until something fades it in.
Ref<MaskLayer> addClearMask(Scene& scene, int depth, int tag) {
    return scene.addChild(MaskLayer::create(color::kBlack, 0, GameHelper::visibleSize()),
                          GameHelper::visibleOrigin(), depth, tag);
}

/// The board is fitted to a short text by its length in bytes, which is ample in both languages.
Ref<Node> messageBoard(std::string_view text, TextAlignment alignment) {
    constexpr float kTextWidth = 215;
    constexpr float kWidthPerByte = 6;
    constexpr float kWidestShortText = 200;
    constexpr float kPadding = 35;

    // 20 bytes give 120, a short text on a board 155 wide; 34 bytes give 204, which is over the
    // limit, so the board is 215 + 35 = 250 wide.
    const float estimate = kWidthPerByte * static_cast<float>(text.size());
    const bool isShort = estimate <= kWidestShortText;
    // Aligned to an edge of its full-width label, a short text would lie beside its board.
    auto label =
        Label::create(text, "Helvetica", 12, {kTextWidth, 0}, isShort ? TextAlignment::Center : alignment);
    auto board =
        NineSlice::create("boardBg.png", Insets::all(16),
                          {(isShort ? estimate : kTextWidth) + kPadding, label->height() + kPadding});
    board->addChild(label, board->center());
    return board;
}

/// Where a note goes: one and a half times its height below a point.
Vec2 below(Vec2 point, const Node& note) { return point - Vec2{0, 1.5f * note.height()}; }

}  // namespace

void GameHelper::showMessage(std::string_view text, float duration, TextAlignment alignment,
                             bool swallowTouches, bool removeOnTouch, float delaySeconds) {
    const Ref<Scene> scene = Director::shared().runningScene();
    if (text.empty() || !scene) return;
    if (delaySeconds > 0) {
        // The text is copied because the caller's characters may be gone when the delay ends.
        return scene->after(delaySeconds, [=, text = std::string(text)] {
            showMessage(text, duration, alignment, swallowTouches, removeOnTouch);
        });
    }

    // The old box goes first, so that two boxes never share the tag and the screen.
    hideMessage();
    const Ref<MaskLayer> mask = addClearMask(*scene, kMessageDepth, kMessageTag);
    mask->setSuperMask();
    mask->swallow = swallowTouches;
    mask->removeOnTouch = removeOnTouch;

    Node* const board = mask->addChild(messageBoard(text, alignment), mask->center()).get();
    setOpacityRecursive(board, 0, 0);
    setOpacityRecursive(board, kOpaque, kMessageFadeSeconds);
    // Without a positive duration no timer is set, and the box stays until something else removes
    // it.
    if (duration <= 0) return;

    // The board is a child of the mask that runs this action, so the plain pointer lasts as long
    // as it is needed. A message that runs out also fades the loading indicator; hideMessage
    // leaves that alone.
    const auto fadeAway = [board] {
        setOpacityRecursive(board, 0, kMessageFadeSeconds);
        hideLoading();
    };
    // The duration includes the fade in. With 2 seconds the board starts to fade at 2, and the
    // mask goes at 2.2, when the fade is over.
    mask->run(sequence(delay(duration), call(fadeAway), delay(kMessageFadeSeconds), removeSelf()));
}

void GameHelper::showMessage(std::string_view text, Swallow swallow) {
    showMessage(text, kMessageSeconds, TextAlignment::Center, swallow == Swallow::Yes);
}

void GameHelper::hideMessage() {
    if (const Ref<Node> box = onRunningScene(kMessageTag)) box->removeFromParent();
}

void GameHelper::showLoading(bool fadeMask, bool swallowTouches) {
    constexpr float kFadeSeconds = 0.3f;
    constexpr int kDimmed = 140;
    constexpr int kSpinnerTag = 1;

    const Ref<Scene> scene = Director::shared().runningScene();
    // While an indicator is on the scene, a further call changes nothing, even with other
    // arguments.
    if (!scene || onRunningScene(kLoadingTag)) return;

    const Ref<MaskLayer> mask = addClearMask(*scene, kLoadingDepth, kLoadingTag);
    mask->swallow = swallowTouches;
    if (fadeMask) mask->run(fadeTo(kFadeSeconds, kDimmed));

    const auto spinner = mask->addChild(Sprite::create("loading.png"), mask->center(), 0, kSpinnerTag);
    spinner->setOpacity(0);
    // The turning and the fade in are separate actions, so they run side by side: one turn a
    // second, without end.
    spinner->run(forever(rotateBy(1, 360)));
    spinner->run(fadeIn(kFadeSeconds));

    // A stay of 0 keeps the note from removing itself; it leaves with the mask.
    const Ref<Node> note = showBlackMessageWithStr(getStringByKey("waiting_request"), 0, 0, 0, kRisingBoxTag);
    mask->addChild(note, below(mask->center(), *note));
}

void GameHelper::hideLoading() {
    constexpr float kFadeSeconds = 0.35f;
    fadeNode(onRunningScene(kLoadingTag).get(), 0, kFadeSeconds, /*recursive=*/true, /*remove=*/true);
}

// Takes the indicator away at once, where hideLoading lets it fade.
void GameHelper::removeLoading() {
    if (const Ref<Node> indicator = onRunningScene(kLoadingTag)) indicator->removeFromParent();
}

void GameHelper::showNoResponseUnder2G() {
    constexpr float kStaySeconds = 2;
    const Ref<Scene> scene = Director::shared().runningScene();
    if (!scene) return;
    const Ref<Node> note =
        showBlackMessageWithStr(getStringByKey("request_no_good"), 0, 0, kStaySeconds, kRisingBoxTag);
    // The note goes straight onto the scene, so its place is reckoned from the visible centre and
    // not from a mask's. The message depth puts it above the loading indicator.
    scene->addChild(note, below(getCenter(), *note), kMessageDepth);
}

}  // namespace lagoon
