#pragma once

#include <optional>
#include <vector>

#include "bake/core/Problems.h"
#include "bake/script/Expression.h"

namespace bake {

/// One line of a manifest or a particle file, in words without their quotes. Expressions are still
/// unevaluated.
struct Statement {
    Place place;
    std::vector<std::string> words;
    Variables variables;  ///< From "set" and from the macro that it stands in.
    Variables defaults;   ///< From "set" alone.
};

/// Reads the line syntax that manifests and particle files share: comments, continued lines, "set", and
/// macros
/// ("define", "end", "do"). Every other line goes to `obey`; what that throws is reported against the line.
void runScript(const std::string& file, std::string_view text, Problems& problems,
               const std::function<void(const Statement&)>& obey);

/// The two sides of "name=value", or none for any other word.
std::optional<std::pair<std::string, std::string>> asAssignment(std::string_view word);

}  // namespace bake
