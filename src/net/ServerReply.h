#pragma once

#include "foundation/Prelude.h"

namespace lagoon {

/// A reply of the game server, parsed once: {"code": 0 for success, "data": {...}}.
/// Any text is safe to give it; what the text lacks reads as none.
class ServerReply {
public:
    explicit ServerReply(std::string_view text);

    /// The whole reply; none unless the text is a JSON object.
    const Dictionary& root() const { return root_; }
    Dictionary data() const;
    /// Nothing when the reply has no "code".
    std::optional<int> code() const;
    /// Whether "data" is an object. The code is the caller's business.
    bool isLegal() const { return static_cast<bool>(data()); }
    /// Whether the reply is an object whose "code" is 0 or missing.
    bool reportsNoError() const { return root_ && code().value_or(0) == 0; }

private:
    Dictionary root_;
};

}  // namespace lagoon
