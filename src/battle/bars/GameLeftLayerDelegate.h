#pragma once

#include "foundation/codes/PropType.h"
#include "foundation/codes/WeaponCode.h"

namespace lagoon {

/// The candy cannon's timed trial has a board among the props', under the cannon's own code.
inline constexpr PropType kCandyCannonBoard{static_cast<int>(WeaponCode::Candy)};

/// Hears from the left bar. It may add and remove boards while it is called.
class GameLeftLayerDelegate {
public:
    virtual ~GameLeftLayerDelegate() = default;

    /// A timed board has ticked, or a board was removed (nothing left).
    virtual void leftLayerBoardUpdated(PropType /*type*/, int /*left*/, bool /*isCard*/) {}
    /// A board that counts shots has run out.
    virtual void unloadPropWithType(PropType /*type*/, int /*count*/, bool /*isCard*/) {}
};

}  // namespace lagoon
