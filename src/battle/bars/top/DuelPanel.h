#pragma once

#include "foundation/Prelude.h"

namespace lagoon {

/// The head of a duel's screen: the clock in the middle, and to either side a duellist's health and portrait,
/// the player's on the left.
class DuelPanel : public Layer {
public:
    explicit DuelPanel(const Ref<Node>& clock);

    /// Health runs from 0 to 1.
    void setUserBloodWithAction(float health, bool animated) { showHealth(*userBlood_, health, animated); }
    void setFighterBloodWithAction(float health, bool animated) {
        showHealth(*fighterBlood_, health, animated);
    }
    void setImmediateUser(int vipLevel, std::string_view userId);
    void setImmediateFighter(int vipLevel, std::string_view userId);
    void blinkFighterTitle();

private:
    // A side is -1 for the left and 1 for the right.
    Ref<Sprite> addHealthBar(int side);
    Ref<Node> addPortrait(int side, int vipLevel, std::string_view userId);
    static void showHealth(Sprite& blood, float health, bool animated);

    Ref<Sprite> userBlood_;
    Ref<Sprite> fighterBlood_;
    Ref<Node> fighterPortrait_;
};

}  // namespace lagoon
