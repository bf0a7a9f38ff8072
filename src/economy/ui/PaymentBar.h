#pragma once

#include "foundation/Prelude.h"

namespace lagoon {

/// The bar that shows how much of a sum has been paid. It stands at its left end, keeps its round ends
/// whatever its length, and is hidden while it is empty.
class PaymentBar : public Node {
public:
    PaymentBar();

    /// Values outside 0 to 1 are clamped.
    void setFraction(float fraction, bool animate);
    float fraction() const { return fraction_; }

private:
    Ref<Sprite> middle_;
    Ref<Sprite> rightEnd_;
    float fraction_ = 0;
};

/// Adds the board that the VIP panel and the instalment panel share, with its title, close button and bar.
/// Answers the bar.
Ref<PaymentBar> addPaymentBoard(Node& parent, std::string_view titlePicture, MenuItem::Handler close);

}  // namespace lagoon
