/*
 * Lays out one place of the shop page from its slot number. The constructor adds the empty tag,
 * the name plate and the menu, and the setters then fill them, all placed through point(). A price
 * or a remark makes its own room by lengthening the tag and lowering the menu, so a cell takes one
 * of them, once. The goods' picture may be replaced at any time.
 */
#include "economy/shop/ShopCell.h"

#include "economy/shop/ShopPages.h"
#include "economy/ui/PanelParts.h"

namespace lagoon {

using namespace panel;

namespace {

constexpr std::array<float, ShopPages::kColumns> kColumnX{190, 386, 581, 776};

constexpr float kTagWidth = 75;

// The goods stand behind their tag.
constexpr int kGoodsDepth = 10;
constexpr int kTagDepth = 20;
// In front of the tag, because the price and the remark are drawn at this depth as well.
constexpr int kButtonDepth = 21;

}  // namespace

ShopCell::ShopCell(int slot) : slot_(slot) {
    tag_ = addBoard(*this, "mall_pricebg.png", 8, {kTagWidth, 25}, point(0, 250, 488), kTagDepth);
    // Held at its top edge, so the tag grows downwards when makeRoomForPrice lengthens it.
    tag_->setAnchor(anchor::kTop);
    for (const float dx : {-77.0f, 77.0f})
        addPicture(*this, "mall_pricebg_2.png", point(dx, 262, 506), 1, kTagDepth);
    const auto plate = NineSlice::create("mall_namebg.png", Insets::all(14), {});
    plate->setContentSize({plate->pictureSize().width + byLanguage(0, 10), plate->pictureSize().height});
    namePlate_ = addChild(plate, point(0, 108, 347), kTagDepth);
    menu_ = addChild(Menu::create(), Vec2{}, kButtonDepth);
}

// Slot 5 with a dx of -69 lies in column 1 of the lower row: x is 386 - 69 = 317, and y is
// bottomY.
Vec2 ShopCell::point(float dx, float topY, float bottomY) const {
    return canvas(kColumnX[slot_ % ShopPages::kColumns] + dx, slot_ < ShopPages::kColumns ? topY : bottomY);
}

// Adds a label without removing an earlier one, so it is meant to be called once for a cell.
void ShopCell::setName(std::string_view name) {
    namePlate_->addChild(GameHelper::createLabel(name, "宋体", 10, {255, 242, 229}), namePlate_->center())
        ->shrinkToFit(namePlate_->width() - 8);
}

void ShopCell::setGoods(Ref<Node> picture) {
    if (goods_) goods_->removeFromParent();
    goods_ = addChild(std::move(picture), goodsPoint(), kGoodsDepth);
    goods_->shrinkToFit(86, 72);
}

void ShopCell::setDiamondPrice(std::string_view price) {
    const auto diamond = Sprite::create("diamond_l.png");
    diamond->setScale(0.6f);
    diamond->shrinkToFit(16, 14);
    setPrice(diamond, price);
}

void ShopCell::setMoneyPrice(std::string_view sign, std::string_view price) {
    setPrice(Label::create(sign, "Helvetica-Bold", 12, color::kRed), price);
}

Vec2 ShopCell::makeRoomForPrice() {
    constexpr float kLineHeight = 12;
    // Adds to the present height, so a second call would lengthen the tag again, from 37 to 49,
    // while the menu's offset below is fixed and would stay.
    tag_->setContentSize({kTagWidth, tag_->height() + kLineHeight});
    menu_->setPositionY(-kLineHeight);
    return point(0, 268, 506);
}

// The mark and the figure are centred on the tag together.
void ShopCell::setPrice(Ref<Node> mark, std::string_view price) {
    constexpr float kGap = 2;
    constexpr int kBelow = 0b10;
    const auto figure =
        GameHelper::createLabel(price, "Helvetica-Bold", 12, color::kBlack, color::kWhite, kBelow);
    const Vec2 middle = makeRoomForPrice();
    // Each part moves by half of the other's width plus the gap. A mark 16 wide and a figure 30
    // wide go to -16 and +9, and together they reach from -24 to 24. The mark's bounding box is
    // used because the diamond is scaled.
    addChild(figure, middle + Vec2{(mark->boundingBox().size.width + kGap) / 2, 0}, kButtonDepth);
    addChild(std::move(mark), middle - Vec2{(figure->width() + kGap) / 2, 0}, kButtonDepth);
}

Ref<Label> ShopCell::setRemark(std::string_view remark) {
    return addText(*this, remark, {.size = 12, .color = color::kRed, .bold = true}, makeRoomForPrice(),
                   kButtonDepth);
}

Ref<MenuItem> ShopCell::addBuyButton(std::string_view caption, int tag, const MenuItem::Handler& buy) {
    const Vec2 position = point(0, 275, 513);
    // The invisible item lies over the goods and shares the button's handler and tag. Both are in
    // menu_, so they move together when the menu is lowered, and setEnabled switches both.
    menu_->addChild(hotspot({90, 85}, buy), position + Vec2{0, 48}, 0, tag);
    const auto item =
        captioned(button("mall_buy", buy), caption, {.size = 10, .color = color::kBlack, .bold = true});
    return menu_->addChild(item, position, 0, tag);
}

void ShopCell::setEnabled(bool enabled) {
    menu_->setEnabled(enabled);
    if (goods_) goods_->setOpacity(enabled ? kOpaque : kOpaque / 2 + 1);
}

}  // namespace lagoon
