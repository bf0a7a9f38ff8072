#pragma once

#include "data/gifts/GiftItem.h"

namespace lagoon {

/// The board that shows the player a list of gifts, over a shade that takes every touch. It grants
/// nothing. It either has a close button or goes by itself after a few seconds.
class GiftPrompt : public Sprite {
public:
    /// `items` must not be empty; `title` may be none.
    GiftPrompt(std::vector<GiftItem> items, Ref<Node> title, std::string_view text, bool closable);

    /// Whether one is on stage. Its shade takes every touch before anything else can, so nothing that
    /// needs a touch to go away may open over it.
    static bool isAnyShown() { return s_shown > 0; }

protected:
    void onEnter() override { ++s_shown; }
    void onExit() override { --s_shown; }

private:
    static inline int s_shown = 0;

    void addShade();
    void addBoard(std::string_view text);
    void addTitleBar(Ref<Node> title);
    void addPhoneCredit(int amount);
    void addItems(const std::vector<GiftItem>& items);
    void addCloseButton();

    Ref<Node> board_;
};

}  // namespace lagoon
