#pragma once

#include <functional>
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

    /// The two rows of a page of timed goods.
    enum class Row { Discount, TimeLimited };
    /// Fetches the server's timed goods and puts their pages in front.
    void updateActiveItems();
    /// The same from the text of the server's reply.
    void didReceiveTimedGoods(const std::string& reply);
    /// Sells a discounted good straight into the stock.
    void clickDisMenu(int index);

    /// Exchanges of diamonds, for which no shelf has a button at present.
    void clickCoinMenu(int coins);
    void clickGemMenu(int code);
    /// For a shop opened outside a battle.
    void disablePropAndBait();
    void enableProductMenu(int code, bool enabled);

private:
    /// What the open dialog is selling.
    struct Order {
        int code = 0;
        int count = 1;
        int unitPrice = 0;

        long cost() const { return long{unitPrice} * count; }
    };
    struct OrderTexts {
        std::string name;
        std::string description;
        std::string price;
    };
    /// What changes in the cell of a free product while the next advert is awaited.
    struct AdvertCell {
        Ref<Label> label;
        Ref<Node> sparkles;
    };

    // Life and dialogs
    static void loadResources();
    static void removeResources();
    void observeTheGame();
    void setupItemShelfUI();
    /// An `index` beyond the page's last slot runs on to the next page.
    Ref<ShopCell> addCell(int firstPage, int index);
    void showDialog(Ref<Node> dialog);
    void showTips(const std::string& text, MenuItem::Handler checkBox = {});
    void dismissDialog();
    void closeAlertLayer();
    void propDidLoad();
    void propDidFailedLoad(const Value& alert) { showTips(alert.text()); }
    static void checkBoxClicked(MenuItem& box);
    void hideSelf();
    void hideSelfDidFinish();

    // Frame and paging
    void setupBaseUI();
    /// The bare frame: board, close button and diamonds.
    void showDirectBuyCoinPage();
    void addTabs();
    Ref<Label> addBalance(float canvasX, std::string_view icon, float iconScale, int tag);
    void coinsDidChange();
    void diamondDidChange();
    void updatePage();
    void CanBeClose() { closeButton_->setEnabled(true); }
    void disableCurrentNavigateMenu();
    void navigateMenuClicked(int page);
    void changePageClicked(int step) { navigateMenuClicked(currentPage_ + step); }
    void insufficentDiamond() { setPageNum(pages_.diamonds()); }
    void insufficentCoin() { setPageNum(pages_.coins()); }

    // Sold for money
    void showDirectBuyDiamondItem();
    void showDirectBuyCoinItem();
    void addProductCell(int page, int slot, ProductIndex index);
    void clickDirectCoinMenu(ProductIndex index);
    void updatePlayUnityAdTime();
    void updateNewWeaponDisPlay();
    void buyNewWeapon(int weapon);
    static void weaponPurchaseSucceeded();

    // Sold for diamonds
    static long getDiamonds();
    static bool conflictsNow(int code);
    void setupProductPrice();
    void addPropPages();
    void clickGood(int code);
    /// False while another dialog is open.
    bool beginOrder(int code, int unitPrice);
    OrderTexts textsOfOrder() const;
    /// `confirm` is told whether the goods are to be used at once.
    void showOrder(const OrderTexts& texts, unsigned backdrop, bool canUse,
                   std::function<void(bool)> confirm);
    void confirmOrder(bool useNow);
    /// Takes the diamonds, or turns to the page that sells them. Without a delegate nothing is sold.
    bool chargeOrder(std::string_view usage);
    void stockAndUse(ItemCount goods, bool useNow);
    bool handToBattle(ItemCount goods);
    void clickBuyDiamond();
    void clickChangeCoinMenu();

    // Timed goods
    static std::vector<TimedGood> storedGoods(Row row);
    void addTimedPages();
    /// Answers how many pages the row takes.
    int addTimedRow(Row row);
    void setupActiveItem(int page, Row row);
    void addTimedCell(Row row, int index, const TimedGood& good);
    void request(const TimedGood& good, std::string_view notification);
    void addGoodsIcon(const std::string& path);
    void openTimedOrder(const TimedGood& good, const OrderTexts& texts, std::function<void(bool)> confirm);
    void clickTimerMenu(const TimedGood& good);
    void clickChangeTimerMenu(const TimedGood& good, bool useNow);
    void clickChangedisMenu(const TimedGood& good);

    static inline int comeFromCode_ = 0;

    PropShopDelegate* delegate_ = nullptr;
    ShopPages pages_;
    int currentPage_ = 0;
    double touchStartTime_ = 0;

    Ref<Layer> container_;
    Ref<MenuItem> previousArrow_;
    Ref<MenuItem> nextArrow_;
    Ref<MenuItem> closeButton_;
    std::vector<Ref<MenuItem>> tabs_;
    Ref<Label> diamondLabel_;
    Ref<Label> coinLabel_;
    std::map<ProductIndex, AdvertCell> adverts_;

    std::map<int, int> prices_;               ///< By item code.
    std::map<int, Ref<ShopCell>> goodCells_;  ///< By item code.
    bool propsDisabled_ = false;

    Ref<Node> dialog_;  ///< At most one at a time.
    Order order_;

    bool showsTimedGoods_ = false;
    int pendingRequests_ = 0;
    std::multimap<std::string, Ref<ShopCell>> cellsAwaitingPicture_;  ///< By the picture's path.
};

}  // namespace lagoon
