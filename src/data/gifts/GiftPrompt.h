#pragma once

#include "data/gifts/GiftItem.h"

namespace lagoon {

/// The board that shows the player a list of gifts, over a shade that takes every touch. It grants
/// nothing. It either has a close button or goes by itself after a few seconds.
class GiftPrompt : public Sprite {
public:
    /// `items` must not be empty; `title` may be none.
    GiftPrompt(std::vector<GiftItem> items, Ref<Node> title, std::string_view text, bool closable);

private:
    void addShade();
    void addBoard(std::string_view text);
    void addTitleBar(Ref<Node> title);
    void addPhoneCredit(int amount);
    void addItems(const std::vector<GiftItem>& items);
    void addCloseButton();

    Ref<Node> board_;
};

}  // namespace lagoon
