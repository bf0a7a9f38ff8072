#pragma once

#include <string>

#include "engine/input/TextInput.h"
#include "engine/ui/Label.h"

namespace engine {

class EditBox;

class EditBoxDelegate {
public:
    virtual void editBoxDidBegin(EditBox& /*box*/) {}
    virtual void editBoxTextChanged(EditBox& /*box*/, const std::string& /*text*/) {}
    virtual void editBoxDidEnd(EditBox& /*box*/) {}
    /// After `editBoxDidEnd`, however the editing ended.
    virtual void editBoxDidReturn(EditBox& /*box*/) {}

protected:
    ~EditBoxDelegate() = default;
};

/// One line of editable text, anchored at its centre. A tap on it (at -128) takes the keyboard; the return
/// key or a tap elsewhere gives it back. Text too large for the box is shown smaller.
class EditBox : public Node, private TextReceiver {
public:
    /// The background, usually a nine-slice, is given the box's size; it may be none.
    EditBox(Size size, Ref<Node> background, std::string_view fontName, float fontSize);
    ~EditBox() override;

    const std::string& text() const { return text_; }
    void setText(std::string_view text);
    void setTextColor(Color color);
    /// In characters.
    void setMaxLength(int length) { maxLength_ = length; }
    /// A hint to a device's on-screen keyboard. What is typed is never changed.
    bool capitalizesWords = false;
    void setDelegate(EditBoxDelegate* delegate) { delegate_ = delegate; }

    bool isEditing() const;
    void beginEditing();
    void endEditing();

    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

protected:
    void onExit() override;

private:
    void insertText(std::string_view text) override;
    void deleteBackward() override;
    void returnPressed() override { endEditing(); }
    void focusLost() override;
    void edit(std::string_view text);

    std::string text_;
    Ref<Label> label_;
    Ref<Node> caret_;
    EditBoxDelegate* delegate_ = nullptr;
    int maxLength_ = 256;
};

}  // namespace engine
