/*
 * Carries one edit from the touch to the delegate. Both ways out meet in endEdit(), which reads
 * the text from the label, so editDidEnd() must put a new text there first. The delegate is a
 * plain pointer and has to outlive the layer or be cleared.
 */
#include "features/social/ShareEditLayer.h"

#include <limits>

#include "engine/ui/TextDialog.h"
#include "features/social/ShareShade.h"

namespace lagoon {
namespace {

constexpr int kLabelTag = 121;
constexpr Vec2 kTextInset{10, -10};
constexpr Color kInk{52, 21, 0};

}  // namespace

ShareEditLayer::ShareEditLayer(std::string_view text) {
    enableTouches(kMenuTouchPriority, Swallow::Yes);
    addChild(make<ColorLayer>(color::kBlack, kShareShadeOpacity, GameHelper::visibleSize()));
    board_ = addChild(Sprite::create("fb_system_replies_bg.png"), GameHelper::visibleSize().center());
    const Size box{0.9f * board_->width(), 0.5f * board_->height()};
    label_ = board_->addChild(Label::create(text, "Marker Felt", 14, kInk, box, TextAlignment::Left),
                              board_->at(0, 1) + kTextInset, 0, kLabelTag);
    label_->setAnchor(anchor::kTopLeft);
}

bool ShareEditLayer::onTouchBegan(const Touch& touch) {
    const bool onBoard = board_->containsWorldPoint(touch.location);
    onBoard ? beginEdit() : endEdit();
    return onBoard;
}

void ShareEditLayer::beginEdit() {
    // The limit of 0 becomes the largest int, because the dialog would otherwise be given a length
    // of zero.
    TextDialog::open(label_->text(), maxLength_ > 0 ? maxLength_ : std::numeric_limits<int>::max(),
                     guard([this](const std::string& text) {
                         editDidEnd(text);
                         endEdit();
                     }));
}

void ShareEditLayer::endEdit() {
    // The delegate comes first: removal may drop the last reference to the layer, and the label
    // with it.
    if (delegate_) delegate_->shareEditLayerDidEditEnd(label_->text());
    removeFromParent();
}

}  // namespace lagoon
