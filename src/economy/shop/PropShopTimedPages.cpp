#include <algorithm>

#include "data/DataManager.h"
#include "economy/shop/PropShopLayer.h"
#include "economy/shop/ShopCell.h"
#include "economy/shop/TimedGood.h"
#include "economy/ui/PanelParts.h"
#include "engine/net/Http.h"
#include "foundation/codes/Notifications.h"
#include "foundation/device/ReachabilityAdapater.h"
#include "foundation/text/ValueText.h"
#include "net/HttpManager.h"
#include "net/ServerReply.h"

namespace lagoon {

using namespace panel;

namespace {

constexpr int kColumns = ShopPages::kColumns;
// Higher than every depth that ShopCell uses itself, so the mark lies in front of the goods, the
// tag and the button.
constexpr int kMarkDepth = 128;
constexpr int kOriginWithoutDiscounts = 2;
constexpr UnixTime kDaySeconds = 86400;

// Where a row's goods are stored, and how the row is dressed.
struct RowKind {
    std::string_view storeKey;
    std::string_view nameKey;
    std::string_view priceKey;
    std::string_view pictureNotification;
    std::string_view ribbonEnd;
    std::string_view ribbon;
    std::string_view slogan;
    float ribbonY;
};
constexpr RowKind kDiscountRow{"disData",
                               "disName",
                               "disPrice",
                               notice::kAddSprite,
                               "mall_piaodai_red1.png",
                               "mall_piaodai_red2.png",
                               "mall_zhekou.png",
                               210};
constexpr RowKind kTimeLimitedRow{
    "timerData",           "timerName",           "timerPrice",       "addsprite1",
    "mall_piaodai_y1.png", "mall_piaodai_y2.png", "mall_xianshi.png", 448};

const RowKind& kindOf(PropShopLayer::Row row) {
    return row == PropShopLayer::Row::Discount ? kDiscountRow : kTimeLimitedRow;
}

DataManager& data() { return DataManager::sharedManager(); }

std::string indexed(std::string_view key, int index) { return formatText("%s%d", key, index); }

// Rounds up: 5 goods give (5 + 3) / 4 = 2 pages, and no goods give none.
int pagesFor(int goods) { return (goods + kColumns - 1) / kColumns; }

// None unless the file holds a picture.
Ref<Sprite> pictureAt(const std::string& path) {
    // Drops the cached texture first, so that a file written since the last look is read from
    // storage.
    Textures::drop(path);
    const Ref<Texture> texture = Textures::load(path);
    return texture ? Sprite::create(texture) : nullptr;
}

void addTimeLeft(ShopCell& cell, UnixTime seconds) {
    const Vec2 center = cell.point(0, 0, 574);
    // Agrees with timeLeftText: exactly 86400 seconds still reads as a day and gets the plain
    // plate, while 86399 gets the three-piece one. Goods past their end have negative seconds and
    // count as the last day too.
    const bool isLastDay = seconds < kDaySeconds;
    if (isLastDay) {
        addPicture(cell, "tips2.png", center)->setScaleX(2.7f);
        addPicture(cell, "tips1.png", center - Vec2{35, 0});
        addPicture(cell, "tips3.png", center + Vec2{35, 0});
    } else {
        addPicture(cell, "mall_xianshibg.png", center);
    }
    addText(cell, timeLeftText(seconds),
            {.size = 9, .color = isLastDay ? Color{254, 237, 169} : Color{77, 31, 2}, .bold = true}, center);
}

}  // namespace

// Parses the stored list anew at each call and keeps its order, so an index means the same good in
// the cells and in the copies in userDefault.
std::vector<TimedGood> PropShopLayer::storedGoods(Row row) {
    std::vector<TimedGood> goods;
    for (const Value& stored : data().storeInfo[kindOf(row).storeKey]["list"].array())
        goods.push_back(TimedGood::from(stored));
    return goods;
}

void PropShopLayer::updateActiveItems() {
    // Requests can overlap. With two under way, the first reply lowers the count to 1 and the
    // loading sign stays until the second.
    ++pendingRequests_;
    GameHelper::showLoading(false, false);
    HttpManager::sharedManager().updateTimerGoods(guard([this](const std::string& reply) {
        if (isHiding()) return;
        if (--pendingRequests_ == 0) GameHelper::hideLoading();
        didReceiveTimedGoods(reply);
    }));
}

void PropShopLayer::didReceiveTimedGoods(const std::string& reply) {
    const Dictionary offers = ServerReply(reply).data();
    // Without data the stored goods and the shelf stay as they were.
    if (!offers) return GameHelper::showMessage(text("sever_error"));
    // Each good is stored alone under its gid as well as within the whole list below.
    for (const Value& good : offers["list"].array()) data().storeInfo.set(good["gid"].text(), good);
    // Has to come before the loop, because storedGoods reads this entry.
    data().storeInfo.set(kTimeLimitedRow.storeKey, offers);

    int count = 0;
    for (const TimedGood& good : storedGoods(Row::TimeLimited)) {
        data().userDefault.setValueForKey(indexed(kTimeLimitedRow.nameKey, count), good.name);
        // The index moves on only here, after both keys have used it: the first good fills
        // "timerName0" and "timerPrice0", the second "timerName1" and "timerPrice1".
        data().userDefault.setValueForKey(indexed(kTimeLimitedRow.priceKey, count++), good.price);
    }
    data().userDefault.setValueForKey("timercount", count);

    // Set ahead of the rebuild, since addTimedPages adds nothing while this is false.
    showsTimedGoods_ = true;
    setupProductPrice();
    setupItemShelfUI();
    setPageNum(currentPage_);
}

void PropShopLayer::addTimedPages() {
    if (!showsTimedGoods_) return;
    // The waiting cells belong to the previous build. They are dropped before the rows are added,
    // because addTimedCell enters the new ones.
    cellsAwaitingPicture_.clear();
    const int discountPages = addTimedRow(Row::Discount);
    const int timeLimitedPages = addTimedRow(Row::TimeLimited);
    // The two rows share their pages, so the longer one decides. With 5 discounts and 3
    // time-limited goods the rows need 2 and 1 pages; timedPages becomes 2, and the loop puts a
    // picture in the empty lower half of the second page.
    pages_.timedPages = std::max(discountPages, timeLimitedPages);
    for (int page = timeLimitedPages; page < discountPages; ++page) {
        addPicture(*container_, GameHelper::localize("mall_wulibao.png"),
                   canvas(480, 425) + Vec2{page * pageWidth(), 0});
    }
}

int PropShopLayer::addTimedRow(Row row) {
    const std::vector<TimedGood> goods = storedGoods(row);
    const int count = static_cast<int>(goods.size());
    for (int page = 0; page < pagesFor(count); ++page) setupActiveItem(page, row);
    for (int index = 0; index < count; ++index) addTimedCell(row, index, goods[index]);
    return pagesFor(count);
}

void PropShopLayer::setupActiveItem(int page, Row row) {
    const RowKind& kind = kindOf(row);
    // The node stands at the page's origin, so the same canvas places serve on every page.
    Node& ribbon = *container_->addChild(make<Node>(), {page * pageWidth(), 0});
    addPicture(ribbon, kind.ribbonEnd, canvas(48, kind.ribbonY));
    addPicture(ribbon, kind.ribbonEnd, canvas(912, kind.ribbonY))->setFlipX(true);
    addPicture(ribbon, kind.ribbon, canvas(480, kind.ribbonY))->setScaleX(21);
    // Between the cells, where no goods hide them.
    for (const float x : {288.0f, 483.0f, 678.0f}) {
        addPicture(ribbon, GameHelper::localize(kind.slogan), canvas(x, kind.ribbonY + 6));
    }
}

void PropShopLayer::addTimedCell(Row row, int index, const TimedGood& good) {
    const RowKind& kind = kindOf(row);
    const Ref<ShopCell> cell =
        addCell(index / kColumns, index % kColumns + (row == Row::TimeLimited ? kColumns : 0));
    // Without a network the name and price come from the copies in userDefault.
    const bool online = ReachabilityAdapater::isReachable();
    const DataClassUserDefault& copies = data().userDefault;
    cell->setName(online ? good.name : copies.getStringValueForKey(indexed(kind.nameKey, index)));
    cell->setDiamondPrice(online ? std::to_string(good.price)
                                 : copies.getStringValueForKey(indexed(kind.priceKey, index)));
    cell->addBuyButton(text("buy_product"), index, [this, good] { clickTimerMenu(good); });

    const std::optional<std::string> path = good.picturePath();
    const Ref<Sprite> picture = path ? pictureAt(*path) : nullptr;
    cell->setGoods(picture ? picture : Sprite::create("shuang.png"));
    if (path && !picture && online) {
        // Entered before the request goes out, so that the cell is found whenever the answer
        // comes. A good without a path is never requested, as there would be no key to find its
        // cell by.
        cellsAwaitingPicture_.emplace(*path, cell);
        request(good, kind.pictureNotification);
    }

    const Vec2 markPoint = cell->point(-69, 257, 495);
    if (row == Row::Discount) {
        addPicture(*cell, "mall_zhekou2_bg.png", markPoint, 1, kMarkDepth);
        addPicture(*cell, GameHelper::localize("mall_zhekou2.png"), markPoint, 1, kMarkDepth);
        // Has to follow setGoods, since it dims the picture that the cell holds at this moment.
        cell->setEnabled(comeFromCode() != kOriginWithoutDiscounts);
    } else {
        addPicture(*cell, "mall_xianshi2.png", markPoint, 1, kMarkDepth);
        // Measured from the timestamp stored with the list, not from the device's clock: an end of
        // 1000 and a timestamp of 400 leave 600 seconds, or 10 minutes. The text is made once and
        // doesn't count down.
        addTimeLeft(*cell, good.end - LongValueFromString(data().storeInfo[kind.storeKey]["timestamp"]));
    }
}

// The callback keeps `notification` as a view until the download ends, so it must refer to text
// that lives that long; the names in the constant RowKinds do. The gid is copied for the same
// reason. Observing starts before sending, so the answer can't come too early.
void PropShopLayer::request(const TimedGood& good, std::string_view notification) {
    if (!Http::isWebAddress(good.pictureUrl)) return;
    observe(notification, [this](const Value& path) { addGoodsIcon(path.text()); });
    HttpRequest download;
    download.url = good.pictureUrl;
    Http::send(std::move(download), [notification, gid = good.gid](const HttpResponse& response) {
        GameHelper::onHttpRequestCompleted(response, notification, gid);
    });
}

void PropShopLayer::addGoodsIcon(const std::string& path) {
    // Goods with the same gid share a path, for instance one that is in both rows, so every cell
    // under it is filled. If the file can't be loaded, the cells keep the picture they have.
    for (auto [cell, end] = cellsAwaitingPicture_.equal_range(path); cell != end; ++cell) {
        if (const Ref<Sprite> picture = pictureAt(path)) cell->second->setGoods(picture);
    }
}

}  // namespace lagoon
