/*
 * Converts between the UTF-16 units of Java strings and UTF-8, going through whole 32-bit
 * characters in both directions. Characters from 0x10000 up take two units, a high surrogate
 * followed by a low one, each carrying ten bits of the value.
 */
#include "jni/JavaText.h"

#include <vector>

#include "engine/core/Utf8.h"

namespace lagoon::host {
namespace {

constexpr char32_t kFirstPaired = 0x10000;
constexpr char32_t kReplacement = 0xfffd;
constexpr jchar kHighSurrogate = 0xd800;
constexpr jchar kLowSurrogate = 0xdc00;
constexpr int kSurrogateBits = 10;
// The low ten bits, 0x3ff, hold the value; the bits above them tell the kind.
constexpr jchar kSurrogateValue = (1 << kSurrogateBits) - 1;

// 0xd83d without its value bits is 0xd800, so it is a high surrogate.
bool isSurrogate(jchar unit, jchar kind) { return (unit & ~kSurrogateValue) == kind; }

}  // namespace

std::string fromJava(JNIEnv* env, jstring text) {
    if (!text) return {};
    std::vector<jchar> units(static_cast<std::size_t>(env->GetStringLength(text)));
    env->GetStringRegion(text, 0, static_cast<jsize>(units.size()), units.data());

    std::u32string characters;
    for (std::size_t i = 0; i < units.size(); ++i) {
        char32_t character = units[i];
        if (isSurrogate(units[i], kHighSurrogate) && i + 1 < units.size() &&
            isSurrogate(units[i + 1], kLowSurrogate)) {
            // 0xd83d and 0xde00 give 0x3d and 0x200, joined to 0xf600, and with 0x10000 added
            // 0x1f600. The increment also consumes the second unit.
            character = kFirstPaired +
                        ((character & kSurrogateValue) << kSurrogateBits | (units[++i] & kSurrogateValue));
        } else if (isSurrogate(units[i], kHighSurrogate) || isSurrogate(units[i], kLowSurrogate)) {
            // Half a pair, as Java leaves when it cuts a text in two, is no character of UTF-8.
            character = kReplacement;
        }
        characters += character;
    }
    return engine::utf8::encode(characters);
}

jstring toJava(JNIEnv* env, std::string_view text) {
    std::vector<jchar> units;
    for (const char32_t character : engine::utf8::decode(text)) {
        if (character < kFirstPaired) {
            units.push_back(static_cast<jchar>(character));
        } else {
            // The reverse: 0x1f600 less 0x10000 is 0xf600, whose upper bits 0x3d make 0xd83d.
            units.push_back(
                static_cast<jchar>(kHighSurrogate | (character - kFirstPaired) >> kSurrogateBits));
            // No subtraction is needed, as 0x10000 has no bits among the lowest ten: 0x1f600 gives
            // 0x200, thus 0xde00.
            units.push_back(static_cast<jchar>(kLowSurrogate | (character & kSurrogateValue)));
        }
    }
    return env->NewString(units.data(), static_cast<jsize>(units.size()));
}

}  // namespace lagoon::host
