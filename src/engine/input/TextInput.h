#pragma once

#include <string_view>

namespace engine {

/// Whatever can hold the keyboard.
class TextReceiver {
public:
    virtual void insertText(std::string_view text) = 0;
    virtual void deleteBackward() = 0;
    virtual void returnPressed() = 0;
    virtual void focusLost() = 0;

protected:
    ~TextReceiver() = default;
};

/// Who holds the keyboard. The host shows its keyboard, and sends what is typed, while somebody does.
struct TextInput {
    static TextReceiver* receiver();
    static void focus(TextReceiver& receiver);
    /// A receiver must let go before it dies. Nothing happens when it does not hold the keyboard.
    static void release(TextReceiver& receiver);

    /// The host's side: "\n" alone is the return key, "\b" alone deletes, and anything else is inserted.
    static void type(std::string_view text);
};

}  // namespace engine
