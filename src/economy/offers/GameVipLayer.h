#pragma once

#include <string>

#include "foundation/popups/GameSubLayer.h"

namespace lagoon {

class LampRow;
class PaymentBar;

/// The VIP panel: the player's level, the money still to pay for the next, and what the two grant. The
/// figures are the server's; the panel shows the stored record and asks for a fresh one.
class GameVipLayer : public GameSubLayer {
public:
    static Ref<GameVipLayer> create(GameSubLayerTag tag, const Dictionary& info, bool record);
    GameVipLayer(GameSubLayerTag tag, const Dictionary& info, bool record);
    ~GameVipLayer() override { unloadResources(); }

    void setVipDisplayLevel(int level);

private:
    static void loadResources();
    static void unloadResources();

    void setUpDisPlay();
    void setControlDisPlay();
    void VipLayerDisplay();
    void setProgressVaule(float fraction, bool animate);
    void setVipLayerVisible(bool isVip);
    void setVipSpriteForVipLevel(int level);
    void setVipBeforeStr(const std::string& current, const std::string& next);
    void setTitleLabelWithLevel(int level);

    void updateVIPInfo();
    void didFinishUpdatingVIPInfo();
    void BecomeVIPClick();
    void RechargeClicked() { BecomeVIPClick(); }
    void closeClicked();

    Ref<LampRow> lamps_;
    Ref<PaymentBar> progress_;
    Ref<Node> invitation_;
    Ref<Node> privileges_;
    Ref<Label> title_;
    Ref<Label> currentText_;
    Ref<Label> nextText_;
    Ref<Label> upgradeLabel_;
    Ref<MenuItem> freeDiamonds_;
    bool requesting_ = false;
};

}  // namespace lagoon
