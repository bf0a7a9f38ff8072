#pragma once

#include "features/social/ShareEditLayerDelegate.h"
#include "foundation/Prelude.h"

namespace lagoon {

/// Shows a text for one edit: a touch on its board brings up the keyboard, and one beside it leaves the text
/// as it is. Either way the delegate gets the text and the layer goes. It belongs at the visible origin.
class ShareEditLayer : public Layer {
public:
    explicit ShareEditLayer(std::string_view text);
    static Ref<ShareEditLayer> create(std::string_view text) { return make<ShareEditLayer>(text); }

    void setDelegate(ShareEditLayerDelegate* delegate) { delegate_ = delegate; }
    /// In characters; 0 for no limit.
    void setMaxLength(int length) { maxLength_ = length; }

    void beginEdit();
    void editDidEnd(std::string_view text) { label_->setText(text); }
    void endEdit();

    bool onTouchBegan(const Touch& touch) override;

private:
    Ref<Sprite> board_;
    Ref<Label> label_;
    ShareEditLayerDelegate* delegate_ = nullptr;
    int maxLength_ = 0;
};

}  // namespace lagoon
