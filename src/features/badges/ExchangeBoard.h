#pragma once

#include "foundation/Prelude.h"

namespace lagoon {

/// A message beside one slot of the exchange, with the rest of the screen in shade. A tap anywhere but on
/// its exchange button dismisses it.
class ExchangeBoard : public Layer {
public:
    /// Without `onExchange` its button only leads back. `onDismiss` is told when it begins to fade.
    ExchangeBoard(Vec2 slot, std::string_view text, std::function<void()> onExchange,
                  std::function<void()> onDismiss);

    Vec2 buttonPosition() const { return button_->worldPosition(); }

private:
    void addBoard(Vec2 slot, std::string_view text);
    Ref<MenuItem> makeButton();
    void maskClicked();

    std::function<void()> onExchange_;
    std::function<void()> onDismiss_;
    Ref<MenuItem> button_;
    bool dismissed_ = false;
};

}  // namespace lagoon
