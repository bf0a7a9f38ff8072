/*
 * Converts gifts between GiftItem and their stored form, where both numbers are kept as text.
 */
#include "data/gifts/GiftItem.h"

#include "foundation/text/ValueText.h"

namespace lagoon {

// The code is stored under "name" and the count under "num".
GiftItem GiftItem::from(const Dictionary& stored) {
    return {IntValueFromString(stored["name"]), IntValueFromString(stored["num"]), stored["type"].text()};
}

Dictionary GiftItem::toDictionary() const {
    return {{"name", StringFromIntValue(code)}, {"num", StringFromIntValue(count)}, {"type", kind}};
}

Array giftList(const std::vector<GiftItem>& items) {
    Array list;
    for (const GiftItem& item : items) list.append(item.toDictionary());
    return list;
}

std::vector<GiftItem> giftItems(const Array& list) {
    std::vector<GiftItem> items;
    for (const Value& stored : list) {
        // Entries that are not dictionaries are dropped, so the result can be shorter than the
        // list.
        if (stored.isDictionary()) items.push_back(GiftItem::from(stored.dictionary()));
    }
    return items;
}

}  // namespace lagoon
