#pragma once

#include "foundation/Prelude.h"
#include "foundation/codes/CardCode.h"

namespace lagoon {

/// One frame of the challenge rack: a card, how many of it there are, and the telling of one tap from two.
class RackCard : public Sprite {
public:
    static constexpr float kCardScale = 0.62f;

    struct Handlers {
        /// Whether the rack is free to take a tap.
        std::function<bool()> mayTap;
        Callback<RackCard&> tapped;
        Callback<RackCard&> doubleTapped;
    };

    /// The frame is empty, and the count not shown, until `reveal`.
    RackCard(CardCode code, Handlers handlers);

    /// Both are empty for a code that challenges don't use.
    static std::string cardInfoTextWithCardCode(CardCode code);
    static std::string_view imageNameWithCardCode(CardCode code);
    /// The card's picture, tagged with its code.
    static Ref<Sprite> makePicture(CardCode code);

    CardCode code() const { return code_; }
    int count() const { return count_; }
    void addCopies(int change) { count_ += change; }

    /// Where the card lies when its frame stands at `framePosition`.
    Vec2 cardPosition(Vec2 framePosition) const { return framePosition - center() + menu_->position(); }
    void reveal();
    void refreshNumIconForCard();
    /// Takes no more taps, fades and removes itself.
    void discard();

private:
    enum class Tap { Idle, Waiting, Used };

    void cardClick();

    CardCode code_;
    Handlers handlers_;
    Ref<Menu> menu_;
    int count_ = 0;
    Tap tap_ = Tap::Idle;
};

}  // namespace lagoon
