#pragma once

#include "foundation/Prelude.h"

namespace lagoon {

/// Hears from the top bar.
class GameTopLayerDelegate {
public:
    virtual ~GameTopLayerDelegate() = default;

    virtual void returnButtonClicked(Node& /*button*/) {}
    /// The sender's tag is the GameSubLayerTag of a pop-up or a command.
    virtual void menuClicked(Node& /*sender*/) {}
    /// The challenge's countdown has run out.
    virtual void theTimeIsOver() {}
};

}  // namespace lagoon
