#pragma once

#include <map>
#include <vector>

#include "economy/bag/BagSlots.h"
#include "economy/shop/PropShopDelegate.h"
#include "foundation/dialogs/UICustomLayerAlertProtocol.h"
#include "foundation/popups/GameSubLayer.h"

namespace lagoon {

class BagCell;

/// The bag: shows what the player owns and lets them pick items into a row of slots. Nothing is spent while
/// it is open; closing it hands the picks to the battle.
class Backpack : public GameSubLayer, public UICustomLayerAlertProtocol {
public:
    enum class Tab { All = 10001, Props, Baits, Other };

    static Ref<Backpack> create(GameSubLayerTag tag, const Dictionary& info, bool record);
    Backpack(GameSubLayerTag tag, const Dictionary& info, bool record);

    void setDelegate(PropShopDelegate* delegate) { delegate_ = delegate; }
    void close();
    std::optional<PropQuantity> propNumChanged(int delta) override;

    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

    /// Sends a copy of an item's picture flying out of the bag.
    void animation(int code);
    static void useBulletBags();
    static void showMessageInChallenge();
    static void showMessageBullet();
    static void removeResources();

private:
    void addFrame();
    void addTabs();
    void addHint();
    void setupItems(Tab tab);
    void changePage(int step);

    void addUse(int code);
    void openCountDialog(int code);
    void batchAddUse();
    /// Answers whether a count dialog has done its work.
    bool pick(int code, int count);
    void closeAlertLayer();
    void removeUseFromSequeue(int code);
    void showPicks();
    void canBeUse();
    void gotoMingRenTang();

    PropShopDelegate* delegate_ = nullptr;
    BagSlots slots_;

    Ref<Node> dimmer_;
    Ref<Node> content_;
    Ref<Node> grid_;
    Ref<Node> slotRow_;
    std::vector<Ref<BagCell>> cells_;
    std::map<Tab, Ref<MenuItem>> tabButtons_;
    Ref<MenuItem> previousArrow_;
    Ref<MenuItem> nextArrow_;
    int page_ = 0;

    Ref<Node> dialog_;
    int dialogCode_ = 0;
    int dialogCount_ = 0;

    double touchStartTime_ = 0;
};

}  // namespace lagoon
