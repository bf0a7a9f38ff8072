#pragma once

#include <memory>

#include "features/lottery/LuckBoxType.h"
#include "features/lottery/LuckyDrawBoxProtocol.h"
#include "foundation/Prelude.h"

namespace lagoon {

/// A stored lucky box as the battle shows it: a floating chest to tap. It reads the box's record once and
/// never changes it, and lives for as long as its menu does.
class LuckyDrawBox : public std::enable_shared_from_this<LuckyDrawBox> {
public:
    LuckyDrawBox(const Dictionary& record, LuckyDrawBoxProtocol* protocol);
    static Ref<LuckyDrawBox> create(const Dictionary& record, LuckyDrawBoxProtocol* protocol);

    /// A new chest at the centre of the screen, tagged with the unique code and carrying this box.
    Ref<Menu> getBoxMenu();
    /// The box that such a menu carries; none for any other node.
    static Ref<LuckyDrawBox> ofMenu(const Node& menu);

    const int uniqueCode;
    const int type;  ///< The kind of fish that dropped it.
    const LuckBoxType boxType;
    const int drawCount;
    const int drawRound;
    const bool vipUsed;
    const Array currentItems;

private:
    LuckyDrawBoxProtocol* protocol_;
};

}  // namespace lagoon
