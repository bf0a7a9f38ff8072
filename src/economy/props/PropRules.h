#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "foundation/codes/PropType.h"

namespace lagoon {

/// A set of prop kinds: bit k stands for kind k.
using PropMask = std::uint32_t;

/// The set of one kind; empty for a number that is no prop.
constexpr PropMask maskOf(PropType type) { return isPropCode(toInt(type)) ? PropMask{1} << toInt(type) : 0; }

/// The kinds that cannot run together with this one. The relation is symmetric.
PropMask conflictsOf(PropType type);

/// The key of the text that explains why `type` cannot join the kinds in use; none when it can. Rapid fire
/// has no text of its own, so its key is empty, but it is refused all the same.
std::optional<std::string_view> conflictAlertKey(PropType type, PropMask inUse);

/// The shots or seconds that one prop is worth. The shark's time is tuned elsewhere.
int amountOfProp(PropType type, bool isCard);

/// The colour of a potion's glow, 1 to 3; 0 for a prop that is no potion.
int potionColorOf(PropType type);

}  // namespace lagoon
