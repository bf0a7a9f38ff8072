#pragma once

#include "foundation/helper/GameHelper.h"
#include "foundation/widgets/MaskLayer.h"

namespace lagoon {

/// Tells the player that the account is in use on another device, and offers to log in again or to quit.
class KickOutPrompt : public MaskLayer {
public:
    static constexpr int kOkTag = 1;
    static constexpr int kExitTag = 2;

    explicit KickOutPrompt(GameHelper::KickOutCallback answer);

private:
    Ref<MenuItem> button(std::string_view caption, int tag);

    GameHelper::KickOutCallback answer_;
};

}  // namespace lagoon
