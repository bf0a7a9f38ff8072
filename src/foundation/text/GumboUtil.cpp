/*
 * Parses markup with Gumbo, walks the tree in document order and makes one run of each text node.
 * A run's look comes from climbing outwards from its node through the enclosing font elements,
 * with defaults where none gives a value. The colour helpers stand apart and turn the resulting
 * text into a number.
 */
#include "foundation/text/GumboUtil.h"

#include <charconv>
#include <memory>

#include "foundation/text/UtilString.h"

namespace lagoon {
namespace {

constexpr int kHexadecimal = 16;

std::string defaultAttribute(std::string_view name) {
    if (name == "size") return "12";
    if (name == "color") return "#ffffff";
    if (name == "bold") return "false";
    return "";
}

// Takes the first occurrence wherever it stands, not only at the start.
void eraseFirst(std::string& text, std::string_view part) {
    if (const std::size_t at = text.find(part); at != text.npos) text.erase(at, part.size());
}

GumboUtil::TextInfo runOf(const GumboNode& textNode) {
    const auto font = [&](const char* name) {
        // Each attribute is searched for on its own, so an inner font that sets only the size
        // keeps the colour of the one around it.
        return GumboUtil::getNearestAttribute(textNode, GUMBO_TAG_FONT, name);
    };
    return {textNode.v.text.text, font("color"), font("size"),
            UtilString::isStringEqual(font("bold"), "true")};
}

}  // namespace

std::vector<GumboUtil::TextInfo> GumboUtil::getStringAndAttribute(std::string_view markup) {
    const auto destroy = [](GumboOutput* output) { gumbo_destroy_output(&kGumboDefaultOptions, output); };
    // gumbo_parse needs text that ends in a null, which a view does not promise. The copy is gone
    // after this statement, but the walk reads only strings that the tree owns.
    const std::unique_ptr<GumboOutput, decltype(destroy)> document(gumbo_parse(std::string(markup).c_str()));
    return getStringAndAttribute(*document->root);
}

std::vector<GumboUtil::TextInfo> GumboUtil::getStringAndAttribute(const GumboNode& node) {
    std::vector<TextInfo> runs;
    std::vector<const GumboNode*> pending{&node};
    while (!pending.empty()) {
        const GumboNode& next = *pending.back();
        pending.pop_back();
        // Nodes of nothing but whitespace have a type of their own in Gumbo and give no run.
        if (next.type == GUMBO_NODE_TEXT) runs.push_back(runOf(next));
        if (next.type != GUMBO_NODE_ELEMENT) continue;
        const GumboVector& children = next.v.element.children;
        // Pushed last to first, so that the first child is popped first and the runs keep reading
        // order.
        for (unsigned i = children.length; i-- > 0;)
            pending.push_back(static_cast<GumboNode*>(children.data[i]));
    }
    return runs;
}

std::string GumboUtil::getNearestAttribute(const GumboNode& node, GumboTag tag, const std::string& name) {
    for (const GumboNode* outer = node.parent; outer; outer = outer->parent) {
        if (outer->type != GUMBO_NODE_ELEMENT || outer->v.element.tag != tag) continue;
        const GumboAttribute* attribute = gumbo_get_attribute(&outer->v.element.attributes, name.c_str());
        // An empty value counts as missing, and the search goes on outwards.
        if (attribute && *attribute->value) return attribute->value;
    }
    return defaultAttribute(name);
}

// "#ff8000" gives 255 | 128 << 8 | 0, which is 33023, and "#ff" gives 255. The bounds check
// matters because substr throws when it starts beyond the end.
int GumboUtil::getColor(std::string text) {
    eraseFirst(text, "#");
    const auto channel = [&](std::size_t at) { return at < text.size() ? hex2dec(text.substr(at, 2)) : 0; };
    return channel(0) | channel(2) << 8 | channel(4) << 16;
}

int GumboUtil::hex2dec(std::string text) {
    eraseFirst(text, "0x");
    eraseFirst(text, "0X");
    // Unsigned, so that overlong text wraps round instead of overflowing a signed number. "1a"
    // gives 1 * 16 + 10 = 26.
    unsigned value = 0;
    for (const char digit : text) value = value * kHexadecimal + hexString2dec(digit);
    return static_cast<int>(value);
}

int GumboUtil::hexString2dec(char digit) {
    unsigned value = 0;
    // Leaves `value` at 0 when the character is no digit.
    std::from_chars(&digit, &digit + 1, value, kHexadecimal);
    return static_cast<int>(value);
}

}  // namespace lagoon
