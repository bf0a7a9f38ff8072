#pragma once

#include "foundation/Prelude.h"

namespace lagoon {

/// One message of the broadcast board.
struct Broadcast {
    /// What `playValue` counts.
    enum class PlayType { Once = -1, Passes = 0, Seconds = 1 };

    std::string id;
    std::string userId;
    std::string content;  ///< Rich-text markup.
    int grade = -1;       ///< Its line, 0 to 2.
    int bgType = -1;      ///< The background of the top line: 0 plain, 1 festive.
    int level = 0;        ///< Scheduled broadcasts go ahead of those with a greater level.
    PlayType playType = PlayType::Once;
    int playValue = 0;

    static Broadcast create(const Dictionary& source);

    /// How often it scrolls by, when one pass takes this long.
    int passes(float passSeconds) const;
};

}  // namespace lagoon
