#pragma once

#include "foundation/Prelude.h"

namespace lagoon {

/// The button at the left edge that leads to a running special offer, with its discount and its countdown.
class SpecialOfferButton : public Node {
public:
    /// The discount is in tenths of the full price; none is shown for 0.
    SpecialOfferButton(int discount, MenuItem::Handler onTap);

    /// Where it stands, on screen or slid away with the bars.
    static Vec2 place(bool shown);

    const Ref<MenuItem>& item() const { return item_; }
    const Ref<Label>& title() const { return title_; }

    /// In its last quarter of an hour the discount starts to throb.
    void showTimeLeft(std::string_view text, int seconds);

private:
    void addRibbons();
    void addDiscount(int discount);
    static void runTfActions(Node& node);

    Ref<MenuItem> item_;
    Ref<Label> title_;
    Ref<Label> countdown_;
    Ref<Sprite> discount_;
    bool urgent_ = false;
};

}  // namespace lagoon
