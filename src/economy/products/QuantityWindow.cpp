/*
 * Builds a small panel with a count between a minus and a plus button, and the price below it.
 * Both buttons end in `changeProductCount`, which limits the count and rewrites all three labels
 * together, so that count and price stay in step.
 */
#include "economy/products/QuantityWindow.h"

#include <algorithm>

#include "economy/ui/PanelParts.h"

namespace lagoon {

using namespace panel;

QuantityWindow::QuantityWindow(float unitPrice) : unitPrice_(unitPrice) {
    addBoard(*this, "boardBg.png", 16, {180, 100}, {});
    countLabel_ = addText(*this, "", {.size = 14, .bold = true}, {0, 18});
    addButton(*this, button("public_minus", [this] { decreaseClicked(); }), {-52, 18});
    addButton(*this, button("public_plus", [this] { increaseClicked(); }), {52, 18});
    wholeCost_ = addText(*this, "",
                         {.size = 20, .color = color::kYellow, .bold = true, .anchor = anchor::kBottomRight},
                         {4, -32});
    costFraction_ =
        addText(*this, "", {.size = 13, .color = color::kYellow, .bold = true, .anchor = anchor::kBottomLeft},
                {4, -30});
    // A step of 0 leaves the count at 1 and fills the labels, which were created empty.
    changeProductCount(0);
}

void QuantityWindow::changeProductCount(int step) {
    count_ = std::clamp(count_ + step, 1, kMostUnits);
    countLabel_->setText(formatText("%d%s", count_, text("buy_option_count_suffix")));
    const std::string cost = formatText("%.2f", unitPrice_ * static_cast<float>(count_));
    // The price is split so that its parts can differ in size: 3 units at 6 give "18.00", shown as
    // "18" and ".00".
    const std::size_t point = std::min(cost.find('.'), cost.size());
    wholeCost_->setText(byLanguage("¥", "$") + cost.substr(0, point));
    costFraction_->setText(cost.substr(point));
}

}  // namespace lagoon
