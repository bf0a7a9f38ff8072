#pragma once

#include "foundation/Prelude.h"

namespace lagoon {

/// Lets the player choose how many of a product to buy, and shows what they cost. No store takes quantities
/// at present, so the buy layer does not show it.
class QuantityWindow : public Node {
public:
    static constexpr int kMostUnits = 9;

    explicit QuantityWindow(float unitPrice);

    int count() const { return count_; }

private:
    void increaseClicked() { changeProductCount(1); }
    void decreaseClicked() { changeProductCount(-1); }
    void changeProductCount(int step);

    float unitPrice_;
    int count_ = 1;
    Ref<Label> countLabel_;
    Ref<Label> wholeCost_;
    Ref<Label> costFraction_;
};

}  // namespace lagoon
