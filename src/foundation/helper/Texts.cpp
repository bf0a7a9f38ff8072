// GameHelper: texts and pictures in the player's language.

#include <map>

#include "engine/io/PropertyList.h"
#include "engine/scene/Application.h"
#include "foundation/helper/GameHelper.h"
#include "foundation/text/UtilString.h"

namespace lagoon {
namespace {

using StringTable = std::map<std::string, std::string, std::less<>>;

/// Read at the first look-up, and again at the next if that failed.
const StringTable& stringTable() {
    // The language is settled by the first load that yields texts; a later change of language does
    // not reload the table.
    static Immortal<StringTable> table;
    if (!table->empty()) return *table;

    const Dictionary file = PropertyList::load(GameHelper::isChinese() ? "cn.plist" : "en.plist");
    if (!file) logError("读取本地化文件失败！");
    for (const auto& [key, value] : file) {
        // Entries that are not text are left out, so looking one up counts as a missing key.
        if (value.isText()) table->emplace(key, value.text());
    }
    return *table;
}

// The codes have gaps, such as the one from 114 to 119, so a name is found by its code and not by
// its position.
constexpr std::pair<int, std::string_view> kPropNames[] = {
    {101, "whiteshark"},  {102, "sword"},       {103, "pause"},
    {104, "speedup"},     {105, "ball"},        {106, "penetrate"},
    {107, "copy2"},       {108, "copy3"},       {109, "laser"},
    {110, "up1_shelf"},   {111, "up2_shelf"},   {112, "up3_shelf"},
    {113, "up4_shelf"},   {114, "up5_shelf"},   {119, "up6_shelf"},
    {201, "up1"},         {202, "up2"},         {203, "up3"},
    {204, "up4"},         {205, "up5"},         {206, "double"},
    {207, "fourfold"},    {208, "eightfold"},   {209, "crazymedicine"},
    {301, "sharkbait"},   {302, "supershark"},  {303, "shark_parading"},
    {304, "whalebait"},   {305, "superwhale"},  {306, "whale_parading"},
    {307, "whale_shark"}, {308, "golden_fish"},
};

}  // namespace

bool GameHelper::isChinese() { return Application::language() == Language::Chinese; }

// For callers that can do without the text: a missing key gives nullopt and is not reported here,
// unlike in getStringByKey.
std::optional<std::string> GameHelper::findStringByKey(std::string_view key) {
    const StringTable& table = stringTable();
    const auto found = table.find(key);
    return found == table.end() ? std::nullopt : std::optional(found->second);
}

// A missing text is reported and the key itself returned, so the screen shows something that can
// be traced. An empty key gives an empty text without a report.
std::string GameHelper::getStringByKey(std::string_view key) {
    if (std::optional<std::string> text = findStringByKey(key)) return std::move(*text);
    if (!key.empty()) reportMissing("string", key);
    return std::string(key);
}

std::string GameHelper::localizePictureName(std::string_view name) {
    if (isChinese()) return std::string(name);
    // The name is split at its first dot: "title_cn.png" becomes "title_en.png", and so does
    // "title.png". Without a dot the whole name is the stem and "_en" goes at the end.
    std::string_view stem = name.substr(0, name.find('.'));
    const std::string_view extension = name.substr(stem.size());
    constexpr std::string_view kChinese = "_cn";
    if (stem.ends_with(kChinese)) stem.remove_suffix(kChinese.size());
    return fmt::format("{}_en{}", stem, extension);
}

// An unknown code gives an empty name, with no report.
std::string GameHelper::propCodeToNameString(int code) {
    for (const auto& [propCode, name] : kPropNames) {
        if (propCode == code) return std::string(name);
    }
    return "";
}

std::vector<std::string> GameHelper::componentsSeparatedByString(std::string_view text,
                                                                 std::string_view delimiters) {
    return UtilString::componentsSeparatedByString(text, delimiters);
}

}  // namespace lagoon
