/*
 * Gathers lines of the form "key | Chinese | English" from all string files into one map, then
 * writes one property list per language. Every line is split at its bars, unescaped and checked
 * for matching format arguments before it enters the map. The map is shared by all files, so a key
 * must be unique across them, and the lists are written only after the last file is read.
 */
#include <map>
#include <regex>

#include "bake/core/PropertyList.h"
#include "bake/core/Text.h"
#include "bake/tables/Tables.h"

namespace bake {
namespace {

struct Entry {
    Place place;
    std::string chinese;
    std::string english;
};

// "\n" becomes a line break; a backslash before any other character gives that character, so "\|"
// is a bar and "\\" a backslash. A lone backslash at the very end stays.
std::string unescaped(std::string_view text) {
    text = trimmed(text);
    // Quotes are dropped only when they enclose the whole text.
    if (text.size() >= 2 && text.starts_with('"') && text.ends_with('"'))
        text = text.substr(1, text.size() - 2);
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool escaped = text[i] == '\\' && i + 1 < text.size();
        // Adds one when escaped, which steps over the backslash to the character that it protects.
        i += escaped;
        result += escaped && text[i] == 'n' ? '\n' : text[i];
    }
    return result;
}

// Splits at bars that no backslash protects, and leaves the escapes in for `unescaped`: "a\|b|c"
// gives "a\|b" and "c". There is always at least one column, even for an empty line.
std::vector<std::string_view> columnsOf(std::string_view line) {
    std::vector<std::string_view> columns;
    std::size_t start = 0;
    for (std::size_t i = 0; i < line.size(); i += line[i] == '\\' ? 2 : 1) {
        if (line[i] != '|') continue;
        columns.push_back(trimmed(line.substr(start, i - start)));
        start = i + 1;
    }
    columns.push_back(trimmed(line.substr(start)));
    return columns;
}

// "%s took %.2f" gives "%s%f". A percent sign before a blank, as in "50% faster", is prose.
std::string formatArguments(const std::string& text) {
    // "%%" comes first so that it is consumed whole: in "5%%d" the "%d" is no argument. Only the
    // other alternative fills the group, which is how the loop tells them apart.
    static const std::regex kConversion("%%|%[-+0#]*[0-9]*(?:\\.[0-9]+)?l*([diufgxcs])");
    std::string arguments;
    for (std::sregex_iterator match(text.begin(), text.end(), kConversion), end; match != end; ++match) {
        if ((*match)[1].matched) arguments += '%' + match->str(1);
    }
    return arguments;
}

void addEntry(std::map<std::string, Entry>& entries, std::string_view line, const Place& place) {
    const std::vector<std::string_view> columns = columnsOf(line);
    const std::string key = unescaped(columns[0]);
    if (columns.size() > 3) fail("'{}' has more than two texts; write a bar as \\|", key);
    // Tested before the quotes are removed, so a text that is meant to be empty can be written as
    // "".
    if (columns.size() < 3 || columns[1].empty() || columns[2].empty())
        fail("'{}' is missing a language", key);

    const Entry entry{place, unescaped(columns[1]), unescaped(columns[2])};
    const std::string chinese = formatArguments(entry.chinese);
    const std::string english = formatArguments(entry.english);
    // The order counts as well: "%s%d" against "%d%s" fails. Width and precision do not, so "%.2f"
    // matches "%f".
    if (chinese != english) fail("'{}' takes \"{}\" in Chinese but \"{}\" in English", key, chinese, english);
    // On a duplicate, emplace keeps the earlier entry and returns it, which gives the message its
    // first place.
    const auto [first, added] = entries.emplace(key, entry);
    if (!added) fail("'{}' is made twice; first at {}", key, first->second.place.text());
}

}  // namespace

void bakeStrings(Workshop& shop) {
    std::map<std::string, Entry> entries;
    shop.readSources("strings", ".strings", [&](const fs::path& file, const std::string& text) {
        Place place{file, 0};
        for (const std::string& line : split(text, '\n')) {
            // Counted before blank lines and comments are skipped, so that places match the file.
            ++place.line;
            if (trimmed(line).empty() || trimmed(line).starts_with('#')) continue;
            shop.problems.attempt(place, [&] { addEntry(entries, line, place); });
        }
    });

    PropertyList chinese;
    PropertyList english;
    // The map is sorted by key, so the output does not depend on which file holds a text.
    for (const auto& [key, entry] : entries) {
        chinese.root().addText(key, entry.chinese);
        english.root().addText(key, entry.english);
    }
    shop.write(kTextureFolder / "cn.plist", chinese.text());
    shop.write(kTextureFolder / "en.plist", english.text());
}

}  // namespace bake
