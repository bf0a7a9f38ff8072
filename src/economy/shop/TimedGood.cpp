/*
 * Reads a stored offer into a TimedGood and words its price and remaining time. The texts are
 * chosen for the language in use at the time of reading, so a later change of language needs a new
 * read.
 */
#include "economy/shop/TimedGood.h"

#include <algorithm>

#include "economy/ui/PanelParts.h"
#include "engine/io/Files.h"
#include "foundation/text/ValueText.h"

namespace lagoon {

using namespace panel;

TimedGood TimedGood::from(const Value& stored) {
    TimedGood good;
    good.gid = stored["gid"].text();
    good.name = stored[byLanguage("name", "name_en")].text();
    good.description = stored[byLanguage("desc", "desc_en")].text();
    // A negative price counts as 0, so an order can't add diamonds.
    good.price = std::max(IntValueFromString(stored["price"]), 0);
    good.shownInDiamonds = stored["pay_type"].text() == "jewel";
    good.pictureUrl = stored["img"].text();
    good.end = LongValueFromString(stored["intime"]);
    // The order is kept, because an order is begun under the code of the first entry.
    for (const Value& entry : stored["content"].array()) {
        good.content.push_back({IntValueFromString(entry["name"]), IntValueFromString(entry["num"])});
    }
    return good;
}

std::string TimedGood::priceLine() const {
    return shownInDiamonds ? formatText("%d %s", price, text("diam"))
                           : formatText("%d%s", price, byLanguage("RMB", "$"));
}

std::optional<std::string> TimedGood::picturePath() const {
    if (!Files::isPlainName(gid)) return std::nullopt;
    return Files::writableDirectory() + gid + ".png";
}

// 190800 seconds are 53 hours, shown as 2 days and 5 hours. Parts of a minute are dropped, so 59
// seconds and times already past both show 0 minutes.
std::string timeLeftText(UnixTime seconds) {
    const UnixTime minutes = std::max<UnixTime>(seconds, 0) / 60;
    const UnixTime hours = minutes / 60;
    if (hours >= 24) return GameHelper::formatStringByKey("shop_time_days", hours / 24, hours % 24);
    if (hours > 0) return GameHelper::formatStringByKey("shop_time_hours", hours, minutes % 60);
    return GameHelper::formatStringByKey("shop_time_mins", minutes);
}

}  // namespace lagoon
