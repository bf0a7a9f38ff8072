#pragma once

#include <map>
#include <string>
#include <vector>

#include "economy/products/ProductIndex.h"
#include "economy/props/ItemCode.h"
#include "economy/shop/PropShopDelegate.h"
#include "economy/shop/ShopPages.h"
#include "foundation/dialogs/UICustomLayerAlertProtocol.h"
#include "foundation/popups/GameSubLayer.h"

namespace lagoon {

class ShopCell;
struct TimedGood;

/// The shop: a row of pages that the player moves through with tabs, arrows or a swipe. Diamonds, coins and
/// weapons are sold for money through the buy layer; props, energy and baits for diamonds. The info's "page"
/// ("diamond", "coin", "weapon" or "prop") chooses where it opens.
///
/// The operations are grouped below as they are in the source files of this folder.
class PropShopLayer : public GameSubLayer, public UICustomLayerAlertProtocol {
public:
    /// Set before opening the shop for a shot that lacked coins: it then opens on the coin page.
    static inline bool s_bDirectBuyCoinNeedOpen = false;

    static Ref<PropShopLayer> create(GameSubLayerTag tag, const Dictionary& info, bool record);
    PropShopLayer(GameSubLayerTag tag, const Dictionary& info, bool record);
    ~PropShopLayer() override;

    void setDelegate(PropShopDelegate* delegate) { delegate_ = delegate; }
    void clickClose();
    std::optional<PropQuantity> propNumChanged(int delta) override;

    const ShopPages& pages() const { return pages_; }
    int currentPage() const { return currentPage_; }
    void setPageNum(int page);
    void changePageToGem() { setPageNum(pages_.firstWeapons()); }
    /// Keeps the player from paging back to the pages that sell currency.
    void disableCoinMenu();

    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

    /// Where the shop was opened from. Origin 2 may not buy discounted goods; 1 is reserved.
    static void setupComeFromCode(int code);
    static int comeFromCode() { return comeFromCode_; }

    /// Fetches the server's timed goods and puts their pages in front.
    void updateActiveItems();
    void clickDisMenu(int index);

    /// Exchanges of diamonds, for which no shelf has a button at present.
    void clickCoinMenu(int coins);
    void clickGemMenu(int code);
    /// For a shop opened outside a battle.
    void disablePropAndBait();
    void enableProductMenu(int code, bool enabled);
    /// The frame alone, without tabs or shelves.
    void showDirectBuyCoinPage();

private:
    enum class Row { Discount, TimeLimited };

    /// What the open dialog is selling.
    struct Order {
        int code = 0;
        int count = 1;
        int unitPrice = 0;

        long cost() const { return long{unitPrice} * count; }
    };

    // Life and dialogs
    static void loadResources();
    static void removeResources();
    void observeTheGame();
    void setupItemShelfUI();
    Ref<ShopCell> addCell(int page, int slot);
    void showDialog(Ref<Node> dialog);
    void showTips(const std::string& text, MenuItem::Handler checkBox = {});
    void dismissDialog();
    void closeAlertLayer();
    void propDidLoad();
    static void checkBoxClicked(MenuItem& box);
    void hideSelf();
    void hideSelfDidFinish();

    // Frame and paging
    void setupBaseUI();
    void addTabs();
    Ref<Label> addBalance(float canvasX, std::string_view icon, float iconScale, int tag);
    void addCloseButton();
    void coinsDidChange();
    void diamondDidChange();
    void updatePage();
    void disableCurrentNavigateMenu();
    void changePageClicked(int step);
    void navigateMenuClicked(int page);

    // Sold for money
    void showDirectBuyDiamondItem();
    void showDirectBuyCoinItem();
    void addProductCell(int page, int slot, ProductIndex index);
    void clickDirectCoinMenu(ProductIndex index);
    void updatePlayUnityAdTime();
    void updateNewWeaponDisPlay();
    void buyNewWeapon(int weapon);

    // Sold for diamonds
    static long getDiamonds();
    void setupProductPrice();
    void addPropPages();
    void clickGood(int code);
    void openOrder(int code, bool canUse, int backdrop, MenuItem::Handler confirm);
    void confirmOrder(bool useNow);
    bool chargeOrder(std::string_view usage);
    void use(ItemCount goods);
    void clickBuyDiamond();
    void clickChangeCoinMenu();

    // Timed goods
    void didReceiveTimedGoods(const std::string& reply);
    void endRequest();
    void setupActiveItem(int page, Row row);
    void addTimedCell(Row row, int index);
    void request(const TimedGood& good, std::string_view notification);
    void addGoodsIcon(const std::string& path);
    void clickTimerMenu(Row row, int index);
    void openTimedOrder(const TimedGood& good, const std::string& description, const std::string& priceLine,
                        MenuItem::Handler confirm);
    void clickChangeTimerMenu(const TimedGood& good, bool useNow);
    void clickChangedisMenu(const TimedGood& good);
    void deliver(ItemCount content, bool useNow);
    static std::vector<TimedGood> storedGoods(Row row);

    static inline int comeFromCode_ = 0;

    PropShopDelegate* delegate_ = nullptr;
    ShopPages pages_;
    int currentPage_ = 0;
    double touchStartTime_ = 0;
    bool closing_ = false;
    bool propsDisabled_ = false;

    Ref<Layer> container_;
    Ref<MenuItem> previousArrow_;
    Ref<MenuItem> nextArrow_;
    Ref<MenuItem> closeButton_;
    std::vector<Ref<MenuItem>> tabs_;
    Ref<Label> diamondLabel_;
    Ref<Label> coinLabel_;

    std::map<int, int> prices_;                          ///< By item code.
    std::map<int, Ref<ShopCell>> goodCells_;             ///< By item code.
    std::map<ProductIndex, Ref<ShopCell>> advertCells_;  ///< The two free products.

    Ref<Node> dialog_;  ///< At most one at a time.
    Order order_;

    int pendingRequests_ = 0;
    std::map<Row, int> timedCounts_;
    std::multimap<std::string, Ref<ShopCell>> cellsAwaitingPicture_;  ///< By the picture's path.
};

}  // namespace lagoon
