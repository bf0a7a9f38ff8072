/*
 * Keeps the purchases that are under way and those that failed. orderInfo maps the time of an
 * order to its details, so a search by order id first finds that key and then works with it.
 * failedOrderInfo is a plain list in the order the failures came in. No function here saves; the
 * changes go to the disk with the next saveGameData.
 */
#include "data/DataManager.h"
#include "data/StoredNumbers.h"
#include "economy/products/PurchaseManager.h"

namespace lagoon {
namespace {

/// The place of the first entry whose `field` holds `text`, or -1.
int findByField(const Array& entries, std::string_view field, std::string_view text) {
    // Goes from the front, so of several entries with the same text the oldest is found.
    for (int index = 0; index < entries.size(); ++index) {
        if (entries[index][field] == Value(text)) return index;
    }
    return -1;
}

}  // namespace

void DataManager::addOrder(int productIndex, std::string_view productID, int count, std::string_view orderID,
                           int type) {
    const int uniqueId =
        PurchaseManager::sharedManager().getProductUniqueId(static_cast<ProductIndex>(productIndex));
    // A second order within the same second must not replace the first.
    UnixTime key = Clock::now();
    while (orderInfo.contains(std::to_string(key))) ++key;
    // The key is the time in seconds, moved on while it is taken: two orders at 1000 get the keys
    // 1000 and 1001. Numbers are stored as text.
    orderInfo.set(std::to_string(key), Dictionary{{"productUniqueId", StringFromIntValue(uniqueId)},
                                                  {"productIndex", StringFromIntValue(productIndex)},
                                                  {"productID", productID},
                                                  {"count", StringFromIntValue(count)},
                                                  {"type", StringFromIntValue(type)},
                                                  {"orderID", orderID}});
}

Dictionary DataManager::getLatestOrder() const {
    // Has to be checked first, because an empty dictionary has no largest element to read.
    if (orderInfo.empty()) return Dictionary::none();
    // Compares the keys as numbers, since as text "999" would come after "1000".
    const auto timeOf = [](const Dictionary::Entry& order) { return LongValueFromString(order.key, 0); };
    // The result is a dictionary with one entry, so the caller gets the key along with the order.
    return {*std::ranges::max_element(orderInfo, {}, timeOf)};
}

std::string DataManager::getOrderKeyByOrderId(std::string_view orderID) const {
    for (const auto& [key, order] : orderInfo) {
        // Looks through the orders one by one, because they are filed by time and not by id.
        if (order["orderID"] == Value(orderID)) return key;
    }
    return {};
}

int DataManager::getProductIndexByOrderId(std::string_view orderID) const {
    const std::string key = getOrderKeyByOrderId(orderID);
    // -1 stands for an unknown order id, since 0 may be a real index.
    return key.empty() ? -1 : IntValueFromString(orderInfo[key]["productIndex"]);
}

void DataManager::removeOrder(std::string_view key) { orderInfo.remove(key); }

// An unknown id gives an empty key, which addOrder never uses, so no order is lost.
void DataManager::removeOrderByOrder(std::string_view orderID) { removeOrder(getOrderKeyByOrderId(orderID)); }

int DataManager::getOrderValidateCount(std::string_view key) const {
    return IntValueFromString(orderInfo[key]["validate_count"]);
}

void DataManager::addOrderValidateCount(std::string_view key) {
    // Counts only for an order that exists, so a late answer for a removed one does not bring it
    // back.
    if (const Dictionary order = orderInfo[key].dictionary()) addToCount(order, "validate_count", 1);
}

void DataManager::appendBillInfo(std::string_view key, const Dictionary& bill) {
    const Dictionary order = orderInfo[key].dictionary();
    if (!order) return;
    // Adds the fields of the bill to the stored order; a field of the same name is replaced.
    for (const auto& [field, value] : bill) order.set(field, value);
}

void DataManager::addFailedOrder(long date, std::string_view orderID, int code) {
    // These entries carry "order_id", while those of addIAPFailedOrderId carry "kIAPOrderID" and
    // the receipt.
    failedOrderInfo.append(Dictionary{
        {"date", std::to_string(date)}, {"order_id", orderID}, {"code", StringFromIntValue(code)}});
}

void DataManager::addIAPFailedOrderId(std::string_view orderID, std::string_view /*transactionID*/,
                                      std::string_view receipt) {
    failedOrderInfo.append(Dictionary{{"kIAPOrderID", orderID}, {"kIAPReceiptData", receipt}});
}

// New failures are appended, so the first entry is the one that has waited longest.
Dictionary DataManager::getIAPFailedOrderInfo() const { return failedOrderInfo[0].dictionary(); }

int DataManager::increaseIAPFailedOrderTryCount(std::string_view orderID) {
    const int index = findByField(failedOrderInfo, "kIAPOrderID", orderID);
    // Answers the number of tries including this one, or -1 when no entry has this id.
    return index < 0 ? -1 : addToCount(failedOrderInfo[index].dictionary(), "kIAPVerifyCount", 1);
}

void DataManager::removeIAPFailedOrderId(std::string_view orderID) {
    const int index = findByField(failedOrderInfo, "order_id", orderID);
    if (index >= 0) failedOrderInfo.removeAt(index);
}

}  // namespace lagoon
