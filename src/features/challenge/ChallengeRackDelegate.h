#pragma once

#include "foundation/Prelude.h"

namespace lagoon {

class ChallengeControlRightLayer;

/// The challenge scene's side of the card rack. A flow is the arrival or the use of a card, with all its
/// animations and questions.
class ChallengeRackDelegate {
public:
    virtual ~ChallengeRackDelegate() = default;

    virtual void rackDidApplyEnergyCard(Node& picture) = 0;
    /// Cards that were waiting in the temporary store are about to arrive.
    virtual void rackDidFindTempCards(ChallengeControlRightLayer& rack, bool found) = 0;
    /// A flow of such a card has ended, or a used card's animation.
    virtual void rackDidFinishTempCards() = 0;
    /// Any other flow has ended.
    virtual void rackDidFinish() = 0;
    /// The scene pauses for the first of these, and resumes for the second.
    virtual void rackWillShowPrompt() = 0;
    virtual void rackDidClosePrompt() = 0;
};

}  // namespace lagoon
