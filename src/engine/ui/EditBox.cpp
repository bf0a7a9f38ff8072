/*
 * Joins a label, a caret and the shared `TextInput` into a line that can be edited. Typed text and
 * deletions pass through `edit`, which drops changes without effect, calls `setText` to lay out
 * label and caret, and then tells the delegate. `beginEditing` takes the focus; `endEditing` gives
 * it back and runs `focusLost` for the caret and the delegate.
 */
#include "engine/ui/EditBox.h"

#include "engine/actions/Actions.h"
#include "engine/core/Utf8.h"
#include "engine/scene/Layer.h"

namespace engine {
namespace {

constexpr float kMargin = 4;
constexpr float kCaretBlinkSeconds = 1;

bool isControl(char32_t character) { return character < U' ' || character == U'\x7f'; }

}  // namespace

EditBox::EditBox(Size size, Ref<Node> background, std::string_view fontName, float fontSize) {
    setContentSize(size);
    setAnchor(anchor::kCenter);
    if (background) {
        background->setContentSize(size);
        background->setAnchor(anchor::kCenter);
        addChild(std::move(background), center());
    }
    label_ = addChild(Label::create("", fontName, fontSize), {kMargin, size.height / 2});
    label_->setAnchor(anchor::kLeft);
    caret_ = addChild(make<ColorLayer>(color::kWhite, kOpaque, Size{1, size.height - 2 * kMargin}));
    caret_->setVisible(false);
    // Puts the caret in place, so both label and caret must exist by now.
    setText("");
    enableTouches(kMenuTouchPriority, Swallow::Yes);
}

EditBox::~EditBox() { TextInput::release(*this); }

void EditBox::setText(std::string_view text) {
    text_ = text;
    label_->setText(text_);
    // Undoes the shrinking for an earlier, longer text before the new one is fitted.
    label_->setScale(1);
    label_->shrinkToFit(width() - 2 * kMargin, height());
    // Read after the shrinking, since the caret stands 1 point right of the text as shown.
    caret_->setPosition({label_->boundingBox().maxX() + 1, kMargin});
}

void EditBox::setTextColor(Color color) {
    label_->setColor(color);
    caret_->setColor(color);
}

bool EditBox::isEditing() const { return TextInput::receiver() == this; }

void EditBox::beginEditing() {
    if (isEditing()) return;
    TextInput::focus(*this);
    caret_->run(
        forever(sequence(show(), delay(kCaretBlinkSeconds / 2), hide(), delay(kCaretBlinkSeconds / 2))));
    if (delegate_) delegate_->editBoxDidBegin(*this);
}

void EditBox::endEditing() {
    if (!isEditing()) return;
    TextInput::release(*this);
    focusLost();
}

void EditBox::focusLost() {
    caret_->stopAllActions();
    caret_->setVisible(false);
    if (delegate_) delegate_->editBoxDidEnd(*this);
    // Tested again because the call before may have cleared the delegate.
    if (delegate_) delegate_->editBoxDidReturn(*this);
}

void EditBox::edit(std::string_view text) {
    if (text == text_) return;
    setText(text);
    if (delegate_) delegate_->editBoxTextChanged(*this, text_);
}

void EditBox::insertText(std::string_view text) {
    // Decoded so that the limit counts characters and not bytes. What exceeds it is dropped: with
    // a limit of 5, "xyz" typed after "abc" leaves "abcxy".
    std::u32string characters = utf8::decode(text_);
    for (const char32_t character : utf8::decode(text)) {
        if (!isControl(character) && std::ssize(characters) < maxLength_) characters += character;
    }
    edit(utf8::encode(characters));
}

void EditBox::deleteBackward() {
    // After a character of several bytes the cut falls inside it, so this relies on `truncate` to
    // leave no partial character.
    if (!text_.empty()) edit(std::string(utf8::truncate(text_, text_.size() - 1)));
}

bool EditBox::onTouchBegan(const Touch& touch) {
    if (isShown() && containsWorldPoint(touch.location)) return true;
    // A touch elsewhere ends the editing but is not claimed.
    endEditing();
    return false;
}

void EditBox::onTouchEnded(const Touch& touch) {
    if (containsWorldPoint(touch.location)) beginEditing();
}

// The delegate is not told: it is usually the dialog that is going too.
void EditBox::onExit() { TextInput::release(*this); }

}  // namespace engine
