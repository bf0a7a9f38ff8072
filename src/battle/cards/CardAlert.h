#pragma once

#include <functional>

#include "foundation/Prelude.h"

namespace lagoon {

/// The box in the middle of the screen in which the card bar explains a card or asks about one. It is hidden,
/// and takes no touches, until `alertShow`.
class CardAlert : public Node {
public:
    /// Also the alert's tag.
    enum class Kind {
        Message,     ///< No confirm button.
        Explain,     ///< A card of the bar; confirming uses it.
        SwapOnly,    ///< A fourth kind that cannot be used now; confirming swaps it in, closing loses it.
        UseOrSwap,   ///< A fourth kind; confirming uses it, closing swaps it in.
        UnlockCard,  ///< A level's card; confirming uses it, closing keeps it.
    };

    struct Handlers {
        std::function<void()> close;
        std::function<void()> confirm;
    };

    /// The warning, which may be empty, follows the text in red.
    CardAlert(Kind kind, std::string_view text, std::string_view warning, Handlers handlers);

    Kind kind() const { return static_cast<Kind>(tag()); }
    void alertShow();
    void alertHide() { setVisible(false); }
    /// Removes the alert, and takes its close button off the back key.
    void dismiss();

private:
    void addConfirmButton(std::function<void()> confirm);

    Ref<MenuItem> closeButton_;
};

}  // namespace lagoon
