#pragma once

#include <string>

#include "economy/products/BuyOptiosDelegate.h"
#include "foundation/popups/GameSubLayer.h"

namespace lagoon {

/// The panel of the running special offer: its discount, goods, price and countdown. The info is that of
/// `SpecialOffer::getOfferInfo`. The battle scene, not the panel, credits a bought offer.
class SpecialOfferLayer : public GameSubLayer, public BuyOptiosDelegate {
public:
    static Ref<SpecialOfferLayer> create(GameSubLayerTag tag, const Dictionary& info, bool record);
    SpecialOfferLayer(GameSubLayerTag tag, const Dictionary& info, bool record);

    void changeBtnStatus(bool enabled) override;

    static std::string changeToTimeStr(int seconds);
    /// A row of picture digits.
    static Ref<Node> getTimeView(std::string_view text);

private:
    void addNormalPanel();
    void addFrame();
    void addGoods();
    void addSale();
    void scheduleTimer();
    void onBuyClick();
    void purchasedSuccess();
    void onCloseClick();
    void handOverToButton(bool animated);

    Dictionary offer_;
    Ref<Node> panel_;
    Ref<Node> countdown_;
    Ref<MenuItem> buyButton_;
};

}  // namespace lagoon
