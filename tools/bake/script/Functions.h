#pragma once

#include <variant>
#include <vector>

#include "bake/script/Expression.h"

namespace bake {

/// The value of an expression, or of a part of one.
class Term {
public:
    Term(double number) : value_(number) {}
    Term(std::string text) : value_(std::move(text)) {}

    bool isNumber() const;
    bool isTrue() const { return isNumber() ? number() != 0 : !text().empty(); }
    double number() const;  ///< Throws for a text that spells none.
    std::string text() const;

private:
    std::variant<double, std::string> value_;
};

/// Calls one of the functions that expressions may use.
Term callFunction(std::string_view name, const std::vector<Term>& arguments, const Scope& scope);

}  // namespace bake
