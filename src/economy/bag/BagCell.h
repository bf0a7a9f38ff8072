#pragma once

#include <functional>

#include "foundation/Prelude.h"

namespace lagoon {

/// An item's icon, no larger than a cell of the bag.
Ref<Sprite> bagIcon(int code);
/// A count on a plate that is wide enough for it.
Ref<Node> countBadge(int count);

/// One item on the bag's shelves: its name, icon and count, and a board of details that opens over them. It
/// stands at the icon.
class BagCell : public Node {
public:
    struct Handlers {
        std::function<void()> pickOne;
        std::function<void()> pickSeveral;  ///< On a long press; may be empty.
        std::function<void()> gotoArena;    ///< If set, the details have a button for it.
    };

    BagCell(int code, bool isNew, Handlers handlers);

    int code() const { return code_; }
    void setCount(int count);
    /// A blocked item is dimmed, and a tap on it only says why.
    void setBlocked(bool blocked);

private:
    void addName();
    void addIcon();
    void setInfo();
    void closePropInfo();

    int code_;
    Handlers handlers_;
    Ref<Node> controls_;
    Ref<MenuItem> icon_;
    Ref<MenuItem> cover_;
    Ref<Node> badge_;
    Ref<Node> details_;
};

}  // namespace lagoon
