#pragma once

#include <vector>

#include "foundation/Prelude.h"
#include "foundation/popups/GameSubLayerManagerDelegate.h"

namespace lagoon {

/// What it takes to build a pop-up again.
struct SubLayerStackEntry {
    GameSubLayerTag tag = GameSubLayerTag::None;
    Dictionary info = Dictionary::none();
};

/// Keeps the way back through the pop-ups. A panel that leads to another calls a `goto` operation and closes
/// itself; its entry stays on the stack, and it is built anew when the other one closes. The delegate builds
/// the panels, and hears when the first opens and the last closes.
class GameSubLayerManager {
public:
    static GameSubLayerManager& sharedManager();

    /// Not owned: a delegate withdraws itself before it dies.
    void setDelegate(GameSubLayerManagerDelegate* delegate) { delegate_ = delegate; }
    GameSubLayerManagerDelegate* delegate() const { return delegate_; }

    // From one panel to another. When nothing comes of it, the calling panel closes like any other.

    void gotoSublayer(GameSubLayerTag tag, Dictionary info) { gotoSublayerWithInfo(tag, std::move(info)); }
    void gotoSublayerWithInfo(GameSubLayerTag tag, Dictionary info, bool record = true);
    void gotoSublayerDefault(GameSubLayerTag tag) { gotoSublayer(tag, Dictionary::none()); }
    /// The shop, on its page of diamonds (0), coins (1), weapons (2 and 3) or props (4).
    void gotoSublayerPropShop(int page);
    void gotoSublayerBadgeTransform(int index);

    /// Opens a pop-up now if none is open, and otherwise after all the open ones have closed.
    void pushSubLayer(GameSubLayerTag tag, Dictionary info, bool record);

    // A panel's side; GameSubLayer calls these.

    void openSublayer(GameSubLayerTag tag, Dictionary info, bool record);
    void closeSublayer();
    /// Changes with every reset. A panel from before a reset has no entry left to close.
    int generation() const { return generation_; }

    // The stack.

    bool empty() const { return stack_.empty(); }
    int size() const { return static_cast<int>(stack_.size()); }
    GameSubLayerTag getCurrentSubLayerTag() const {
        return empty() ? GameSubLayerTag::None : stack_.back().tag;
    }
    bool isSubLayerOpened(GameSubLayerTag tag) const;
    void removeInfoWithtag(GameSubLayerTag tag);
    /// Forgets every entry without telling the delegate.
    void reset();
    void clean() { reset(); }
    /// Forgets every entry, and tells the delegate that the top one was the last to close.
    void closeAll();

private:
    friend class Immortal<GameSubLayerManager>;
    GameSubLayerManager() = default;

    void push(SubLayerStackEntry entry);
    void pop();
    /// Answers whether the delegate really built a panel.
    bool build(SubLayerStackEntry entry, bool record);

    GameSubLayerManagerDelegate* delegate_ = nullptr;
    std::vector<SubLayerStackEntry> stack_;
    bool popOnClose_ = true;
    int panelsBuilt_ = 0;
    int generation_ = 0;
};

}  // namespace lagoon
