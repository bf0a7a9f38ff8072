#pragma once

#include "engine/ui/EditBox.h"
#include "features/social/ShareEditLayerDelegate.h"
#include "foundation/Prelude.h"

namespace lagoon {

/// A small modal board that asks for one short word and has one button to send it. It lies over the battle
/// without being one of its pop-ups.
class TextEntryDialog : public Layer, public EditBoxDelegate, public ShareEditLayerDelegate {
public:
    void setCloseMenuVisible(bool visible) { closeMenu_->setVisible(visible); }

    void editBoxTextChanged(EditBox& /*box*/, const std::string& text) override { entry_ = text; }
    void shareEditLayerDidEditEnd(std::string_view text) override { entry_ = text; }

protected:
    TextEntryDialog(std::string_view confirmCaption, MenuItem::Handler confirm,
                    const MenuItem::Handler& close);

    /// Fills the board with a title, the field and a hint below it.
    void addField(std::string_view title, std::string_view hint);
    /// Fills the board with one line instead.
    void addNotice(std::string_view text);

    /// Exactly as it was typed.
    const std::string& entry() const { return entry_; }
    bool canBeClosedByHand() const { return closeMenu_->isVisible(); }
    bool isClosing() const { return closing_; }
    /// Slides out and removes itself.
    void dismiss();

private:
    Ref<Node> content_;
    Ref<Node> board_;
    Node* closeMenu_ = nullptr;
    std::string entry_;
    bool closing_ = false;
};

}  // namespace lagoon
