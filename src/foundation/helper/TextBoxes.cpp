// GameHelper: the dark boxes of hints and lessons.

#include "foundation/helper/GameHelper.h"

namespace lagoon {
namespace {

using ArrowSide = GameHelper::ArrowSide;

constexpr float kFadeSeconds = 0.3f;
constexpr float kPadding = 8;
// Must equal the constant of the same name in Messages.cpp, which asks for the rise through it.
constexpr int kRisingBoxTag = 1;

Ref<Node> darkBox(float border, Size size) {
    return NineSlice::create("blackTextBg.png", Insets::all(border), size);
}

// The box is measured from the finished label and not from `width`, since showLoading passes a
// width of 0. `border` sets the slicing of the picture and has no effect on the padding.
Ref<Node> textBox(std::string_view text, float width, float fontSize,
                  TextAlignment alignment = TextAlignment::Center, float border = kPadding) {
    const auto label = Label::create(text, "Helvetica-Bold", fontSize, {width, 0}, alignment);
    const Ref<Node> box = darkBox(border, {label->width() + 2 * kPadding, label->height() + 2 * kPadding});
    // The label must stay the first child: showBlackWithArrow looks for it there.
    box->addChild(label, box->center());
    return box;
}

/// Adds the arrow to the middle of a side, pointing away, with its base tucked under the box's edge.
Ref<Sprite> addArrow(Node& box, ArrowSide side) {
    constexpr float kTucked = 2;
    const auto arrow = box.addChild(Sprite::create("operate.png"));
    arrow->setAnchor(anchor::kBottom);
    // The anchor is the arrow's tip, so it lies this far outside the box. An arrow 20 high below
    // the box reaches from -18 to 2, with its last 2 points under the edge.
    const float gap = arrow->height() - kTucked;
    const auto aim = [&](float degrees, Vec2 position) {
        arrow->setRotation(degrees);
        arrow->setPosition(position);
    };
    switch (side) {
        // The arrow is hidden but still made, so callers always get a sprite back.
        case ArrowSide::None: arrow->setVisible(false); break;
        case ArrowSide::Below: aim(0, {box.center().x, -gap}); break;
        case ArrowSide::Above: aim(180, {box.center().x, box.height() + gap}); break;
        case ArrowSide::Left: aim(90, {-gap, box.center().y}); break;
        case ArrowSide::Right: aim(-90, {box.width() + gap, box.center().y}); break;
    }
    return arrow;
}

/// Fades a piece in and, unless `stay` is 0, lets it `leave` after that time and removes it.
void runLife(Node& piece, float delaySeconds, float stay, Action leave) {
    // With no delay and a stay of 2, a piece is fully in at 0.3 seconds, starts to leave at 2.3
    // and, after a plain fade, is removed at 2.6.
    piece.setOpacity(0);
    piece.run(sequence(delay(delaySeconds), fadeIn(kFadeSeconds),
                       stay == 0 ? Action() : sequence(delay(stay), std::move(leave), removeSelf())));
}

// The box and its direct children each run their own fade, so children must be added before this
// call. `leave` goes to the box alone: children move along with it and would otherwise move twice.
Ref<Node> showFor(Ref<Node> box, float stay, float delaySeconds = 0, Action leave = fadeOut(kFadeSeconds)) {
    runLife(*box, delaySeconds, stay, std::move(leave));
    for (const Ref<Node>& piece : box->children()) runLife(*piece, delaySeconds, stay, fadeOut(kFadeSeconds));
    return box;
}

}  // namespace

// For a duration of 2, the box is in at 0.2 seconds, starts to fade at 2.4, is clear at 2.6 and is
// removed at 2.8. The caller has to add the returned box to a node.
Ref<Node> GameHelper::showBlackMessage(std::string_view text, float duration, TextAlignment alignment) {
    constexpr float kTextWidth = 144;
    constexpr float kMargins = 20;
    constexpr float kQuickFade = 0.2f;

    const auto label = Label::create(text, "Arial", 12, {kTextWidth, 0}, alignment);
    const Ref<Node> box = darkBox(14, {kTextWidth + kMargins, std::trunc(label->height()) + kMargins});
    box->addChild(label, box->center());
    for (Node* piece : NodeList{box.get(), label.get()}) {
        piece->setOpacity(0);
        // The box stays whole for its duration after it has come in, and is gone a moment after fading.
        piece->run(sequence(fadeIn(kQuickFade), delay(duration + kQuickFade), fadeOut(kQuickFade),
                            delay(kQuickFade), removeSelf()));
    }
    return box;
}

// The tag also chooses how the box leaves: with kRisingBoxTag it first moves up by its own height
// and then fades, with another it fades where it is. The tag has no further effect here.
Ref<Node> GameHelper::showBlackMessageWithStr(std::string_view text, float width, float delaySeconds,
                                              float stay, int tag) {
    const Ref<Node> box = textBox(text, width, 13);
    box->setTag(tag);
    Action rise = tag == kRisingBoxTag ? moveBy(kFadeSeconds, {0, box->height()}) : Action();
    return showFor(box, stay, delaySeconds, sequence(std::move(rise), easeOut(fadeOut(kFadeSeconds), 3)));
}

Ref<Node> GameHelper::showBlackAndWhiteText(std::string_view text, float width, bool arrowOnTop, float stay) {
    return showBlackAndWhiteText(text, width, 0, arrowOnTop, stay);
}

Ref<Node> GameHelper::showBlackAndWhiteText(std::string_view text, float width, float arrowOffset,
                                            bool arrowOnTop, float stay) {
    const Ref<Node> box = textBox(text, width, 12);
    const Ref<Sprite> arrow = addArrow(*box, arrowOnTop ? ArrowSide::Above : ArrowSide::Below);
    // addArrow has put the arrow in the middle, so the offset counts from there, to the right if
    // positive. It is not held within the box's width.
    arrow->setPositionX(arrow->position().x + arrowOffset);
    return showFor(box, stay);
}

Ref<Node> GameHelper::showLeftBlackAndWhiteText(std::string_view text, float width, bool arrowOnLeft) {
    const Ref<Node> box = textBox(text, width, isChinese() ? 8 : 12);
    addArrow(*box, arrowOnLeft ? ArrowSide::Left : ArrowSide::Right);
    return showFor(box, kHintSeconds);
}

// Without autoHide the box comes back fully visible and stays, with no fade in.
Ref<Node> GameHelper::showBlackWithArrow(std::string_view text, float width, float fontSize, ArrowSide side,
                                         bool autoHide, TextAlignment alignment) {
    constexpr float kStaySeconds = 4;
    const Ref<Node> box = textBox(text, width, fontSize, alignment, 10);
    Node* const label = box->children().front().get();
    // Gives the caller the box, the label and the arrow, in this order.
    box->userObject = NodeList{box.get(), label, addArrow(*box, side).get()};
    return autoHide ? showFor(box, kStaySeconds) : box;
}

}  // namespace lagoon
