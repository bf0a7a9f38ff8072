#pragma once

#include "foundation/Prelude.h"

namespace lagoon {

/// Puts the timed missions' layers on the screen.
class MissionControllerProrocol {
public:
    /// Gets the offer first and, once that is accepted, the board with the countdown.
    virtual void missionStarted(Ref<Node> layer) = 0;
    virtual void missionEnded(Ref<Node> resultLayer) = 0;
    /// `gift` is one gift item, and has been paid already.
    virtual void missionRewardReceived(const Dictionary& gift) = 0;
    virtual void missionLayerRemoved() {}
    virtual void resultLayerRemoved() {}

protected:
    ~MissionControllerProrocol() = default;
};

}  // namespace lagoon
