#pragma once

#include <functional>

#include "foundation/Prelude.h"

namespace lagoon::host {

/// The sheet that stands where a store's or an advert's own screen would. It says plainly that nothing is
/// connected and nothing is charged, and takes every touch. It works while the director is paused.
class StoreSheet : public ColorLayer {
public:
    using Answer = std::function<void(bool confirmed)>;

    static Ref<StoreSheet> forPurchase(std::string_view product, std::string_view price,
                                       const Answer& answer);
    /// Has only a cancel button; its owner counts down.
    static Ref<StoreSheet> forAdvert(const Answer& answer);

    StoreSheet(std::string_view titleKey, std::string_view noteKey);

    void showSecondsLeft(int seconds);

    bool onTouchBegan(const Touch&) override { return true; }

private:
    void addAnswerButton(bool confirms, float across, const Answer& answer);

    Ref<Sprite> board_;
    Ref<Label> headline_;
};

}  // namespace lagoon::host
