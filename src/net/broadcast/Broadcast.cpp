/*
 * Turns a server entry into a Broadcast, with a fallback for each missing number, and works out
 * how many times the message scrolls by.
 */
#include "net/broadcast/Broadcast.h"

#include "foundation/text/ValueText.h"

namespace lagoon {

Broadcast Broadcast::create(const Dictionary& source) {
    const auto number = [&](std::string_view key, int fallback) {
        return source.contains(key) ? IntValueFromString(source[key]) : fallback;
    };
    return {.id = source["id"].text(),
            .userId = source["fh_id"].text(),
            .content = source["content"].text(),
            .grade = number("grade", -1),
            .bgType = number("box_color", -1),
            .level = number("level", 0),
            .playType = PlayType{number("play_type", -1)},
            .playValue = number("play_value", 0)};
}

int Broadcast::passes(float passSeconds) const {
    const int wanted = std::max(playValue, 1);
    switch (playType) {
        case PlayType::Passes: return wanted;
        // Rounds up, so that the passes fill the wanted time: 30 seconds with passes of 7.9, cut
        // to 7, give 29 / 7 + 1 = 5. The lower bound of 1 keeps a very short pass from dividing by
        // zero.
        case PlayType::Seconds: return (wanted - 1) / std::max(static_cast<int>(passSeconds), 1) + 1;
        // A play type that the enum doesn't name also ends here, with one pass.
        default: return 1;
    }
}

}  // namespace lagoon
