#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <gumbo.h>

namespace lagoon {

/// Flattens the markup of broadcast messages, in which `font` elements carry `color`, `size` and `bold`,
/// into runs of text that each have one look.
class GumboUtil {
public:
    struct TextInfo {
        std::string text;
        std::string color;  ///< "#rrggbb".
        std::string size;
        bool bold = false;

        bool operator==(const TextInfo&) const = default;
    };

    /// The runs in reading order. Any text is acceptable markup.
    static std::vector<TextInfo> getStringAndAttribute(std::string_view markup);
    static std::vector<TextInfo> getStringAndAttribute(const GumboNode& node);

    /// The attribute on the nearest `tag` element round `node` that gives it a value, else its default.
    static std::string getNearestAttribute(const GumboNode& node, GumboTag tag, const std::string& name);

    /// "#rrggbb" as red | green << 8 | blue << 16. Missing digits count as none.
    static int getColor(std::string text);
    /// Any character that is not a hexadecimal digit counts as 0.
    static int hex2dec(std::string text);
    static int hexString2dec(char digit);
};

}  // namespace lagoon
