/*
 * Looks up the names, descriptions and pictures of items in a localized property list, and reports
 * loaded props and baits to the analytics service. The text getters all go through
 * `getPropProperty`, which descends from group to code to property name.
 */
#include "economy/props/PropController.h"
#include "engine/io/PropertyList.h"
#include "foundation/helper/GameHelper.h"
#include "platform/Analytics.h"

namespace lagoon {
namespace {

// What the analytics service counts a unit as worth, in diamonds. It knows no other items.
struct ReportedItem {
    int code;
    int price;
};
constexpr auto analyticsTable = std::to_array<ReportedItem>({
    {0, 30}, {1, 100},  {2, 0},    {3, 0},     {4, 70},   {5, 90},    {6, 50},    {7, 100},   {8, 0},
    {9, 0},  {10, 0},   {11, 0},   {12, 0},    {13, 0},   {14, 0},    {15, 0},    {16, 0},    {18, 0},
    {19, 0}, {301, 20}, {302, 90}, {303, 200}, {304, 25}, {305, 120}, {306, 240}, {307, 600}, {308, 240},
});
constexpr int kCardBonusSource = 2;

const Dictionary& propInfo() {
    // Loaded on the first lookup and kept until the program ends, so the choice of localized file
    // is made just once.
    static const Dictionary info =
        PropertyList::load(GameHelper::localize("ID_Name_Icon.plist"))["data"].dictionary();
    return info;
}

// Swaps in the key of the second wording where there is one: the descriptions of `Ball` and
// `TwoBarrels`, and the name of `Laser`. Other keys pass through unchanged, so asking for the
// variant of another prop gives its ordinary text.
std::string_view variantOf(std::string_view name, PropType type) {
    if (name == "description" && (type == PropType::Ball || type == PropType::TwoBarrels))
        return "description2";
    return name == "propName" && type == PropType::Laser ? "propName2" : name;
}

}  // namespace

std::string PropController::getPropProperty(std::string_view group, int code, std::string_view name,
                                            bool variant) {
    return propInfo()[group].dictionary()[code][variant ? variantOf(name, PropType{code}) : name].text();
}

std::string PropController::getPropName(std::string_view group, int code, bool variant) {
    return getPropProperty(group, code, "propName", variant);
}

std::string PropController::getPropDescription(std::string_view group, int code, bool variant) {
    return getPropProperty(group, code, "description", variant);
}

std::string PropController::getPropSmallIcon(std::string_view group, int code) {
    return getPropProperty(group, code, "smallIconName", false);
}

std::string PropController::getPropIcon(std::string_view group, int code) {
    return getPropProperty(group, code, "iconName", false);
}

void PropController::mobEvent(int code, int amount, bool isCard) {
    const auto known = std::ranges::find(analyticsTable, code, &ReportedItem::code);
    // A price of 0 does not make an item unknown: code 2 is reported under its own name, while 17,
    // which has no row, goes out as "unknown_code".
    const bool isKnown = known != analyticsTable.end();
    const std::string name = isKnown ? item::analyticsName(code) : "unknown_code";
    const int price = isKnown ? known->price : 0;
    // The price is that of one unit and is not multiplied here: 3 baits of code 301 are reported
    // as "prop_use_301", 3, 20. Cards count as a bonus, and the rest as use.
    if (isCard) {
        platform::Analytics::bonus(name, amount, price, kCardBonusSource);
    } else {
        platform::Analytics::use(name, amount, price);
    }
}

}  // namespace lagoon
