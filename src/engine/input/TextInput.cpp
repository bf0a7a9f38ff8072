#include "engine/input/TextInput.h"

#include <utility>

namespace engine {
namespace {

TextReceiver* focused = nullptr;

}  // namespace

TextReceiver* TextInput::receiver() { return focused; }

void TextInput::focus(TextReceiver& receiver) {
    TextReceiver* previous = std::exchange(focused, &receiver);
    if (previous && previous != &receiver) previous->focusLost();
}

void TextInput::release(TextReceiver& receiver) {
    if (focused == &receiver) focused = nullptr;
}

void TextInput::type(std::string_view text) {
    if (!focused) return;
    if (text == "\n") return focused->returnPressed();
    if (text == "\b") return focused->deleteBackward();
    focused->insertText(text);
}

}  // namespace engine
