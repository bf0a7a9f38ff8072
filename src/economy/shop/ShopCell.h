#pragma once

#include <string_view>

#include "foundation/Prelude.h"

namespace lagoon {

/// One of the eight places on a page of the shop: a name plate, the goods, and a price tag with a buy button.
/// Slots 0 to 3 are the top row. It stands at its page's origin.
class ShopCell : public Node {
public:
    explicit ShopCell(int slot);

    /// A point of this cell: `dx` canvas units from its middle, at the canvas height given for its row.
    Vec2 point(float dx, float topY, float bottomY) const;
    Vec2 goodsPoint() const { return point(0, 194, 432); }

    void setName(std::string_view name);
    /// Replaces the goods' picture.
    void setGoods(Ref<Node> picture);
    void setDiamondPrice(std::string_view price);
    void setMoneyPrice(std::string_view sign, std::string_view price);
    /// A word in red in place of a price.
    Ref<Label> setRemark(std::string_view remark);
    /// The goods can be pressed as well as the button. `tag` goes on both.
    Ref<MenuItem> addBuyButton(std::string_view caption, int tag, const MenuItem::Handler& buy);
    /// A cell that is not enabled is dimmed.
    void setEnabled(bool enabled);

private:
    /// Lengthens the tag by a line above its button, and answers the middle of that line.
    Vec2 makeRoomForPrice();
    void setPrice(Ref<Node> mark, std::string_view price);

    int slot_;
    Ref<Node> tag_;
    Ref<Node> namePlate_;
    Ref<Node> goods_;
    Ref<Menu> menu_;
};

}  // namespace lagoon
