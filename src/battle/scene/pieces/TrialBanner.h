#pragma once

#include "foundation/Prelude.h"

namespace lagoon {

/// The banner that counts down to a free trial of a cannon.
class TrialBanner : public Sprite {
public:
    TrialBanner();

    void setCountdown(int seconds, std::string_view text);

private:
    Ref<Label> seconds_;
    Ref<Label> text_;
};

}  // namespace lagoon
