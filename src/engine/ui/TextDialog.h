#pragma once

#include <functional>

#include "engine/scene/Layer.h"
#include "engine/ui/EditBox.h"

namespace engine {

/// Asks for one line of text, over everything else in the running scene. The return key or a tap beside the
/// field ends it.
class TextDialog : public ColorLayer, private EditBoxDelegate {
public:
    using Completion = std::function<void(const std::string& text)>;

    /// `completion` may outlive its maker: guard it.
    static void open(std::string_view text, int maxLength, Completion completion);

    TextDialog(std::string_view text, int maxLength, Completion completion);

    bool onTouchBegan(const Touch&) override { return true; }

protected:
    void onEnter() override { box_->beginEditing(); }

private:
    void editBoxDidReturn(EditBox& box) override;

    Ref<EditBox> box_;
    Completion completion_;
};

}  // namespace engine
