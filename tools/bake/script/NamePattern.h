#pragma once

#include <vector>

#include "bake/script/Expression.h"

namespace bake {

/// One of the names that a pattern stands for, and the variables that go with it.
struct NamedFrame {
    std::string name;
    Variables variables;
    bool numbered = false;
};

/// Spells out "fin_{1..3}.png" or "{red,green}_dot.png". Each name gets `variables` and its own: `n`, `i`,
/// `count`, `t` and `u` from a range (or from a list, when there is no range), and `item` from a list.
std::vector<NamedFrame> expandName(std::string_view pattern, const Variables& variables);

}  // namespace bake
