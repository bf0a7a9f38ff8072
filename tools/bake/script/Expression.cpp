/*
 * Replaces each ${...} in a text by the value of the expression inside. An Evaluator computes
 * while it reads: choice handles the question mark, chain the binary operators, and operand the
 * signs, brackets, names and literals, where brackets and arguments lead back to choice. They all
 * eat from the front of rest_, so the order of their calls is the grammar. Failures pass through
 * evaluate, which adds the expression to the message.
 */
#include "bake/script/Expression.h"

#include <array>
#include <cctype>
#include <charconv>
#include <cmath>

#include "bake/core/Problems.h"
#include "bake/script/Functions.h"

namespace bake {
namespace {

using Side = const Term&;

// Texts that spell numbers are compared by value, so '1.0' equals 1.
bool same(Side a, Side b) {
    return a.isNumber() && b.isNumber() ? a.number() == b.number() : a.text() == b.text();
}

Term add(Side a, Side b) {
    return a.isNumber() && b.isNumber() ? Term(a.number() + b.number()) : Term(a.text() + b.text());
}

// A higher precedence binds tighter. apply gets both sides already computed, so || and && pick one
// of two values and do not spare the right side.
struct Operator {
    std::string_view sign;
    int precedence;
    Term (*apply)(Side, Side);
};

// A sign comes before any that it starts with.
constexpr auto kOperators = std::to_array<Operator>({
    {"||", 1, [](Side a, Side b) { return a.isTrue() ? a : b; }},
    {"&&", 2, [](Side a, Side b) { return a.isTrue() ? b : a; }},
    {"==", 3, [](Side a, Side b) -> Term { return same(a, b); }},
    {"!=", 3, [](Side a, Side b) -> Term { return !same(a, b); }},
    {"<=", 4, [](Side a, Side b) -> Term { return a.number() <= b.number(); }},
    {">=", 4, [](Side a, Side b) -> Term { return a.number() >= b.number(); }},
    {"<", 4, [](Side a, Side b) -> Term { return a.number() < b.number(); }},
    {">", 4, [](Side a, Side b) -> Term { return a.number() > b.number(); }},
    {"+", 5, add},
    {"-", 5, [](Side a, Side b) -> Term { return a.number() - b.number(); }},
    {"*", 6, [](Side a, Side b) -> Term { return a.number() * b.number(); }},
    {"/", 6, [](Side a, Side b) -> Term { return a.number() / b.number(); }},
    {"%", 6, [](Side a, Side b) -> Term { return std::fmod(a.number(), b.number()); }},
});

/// Works an expression out as it reads it. The branch of a choice that is not taken is read but not `live`:
/// nothing in it is computed, so nothing in it can fail.
class Evaluator {
public:
    Evaluator(std::string_view expression, const Scope& scope) : rest_(expression), scope_(scope) {}

    Term run() {
        Term result = choice(true);
        skipBlanks();
        if (!rest_.empty()) fail("unexpected '{}'", rest_);
        return result;
    }

private:
    Term choice(bool live) {
        Term condition = chain(1, live);
        if (!take("?")) return condition;
        // False too when the whole choice is dead, which keeps both branches dead. Each is still
        // read to its end, as rest_ must move past it.
        const bool first = live && condition.isTrue();
        Term yes = choice(first);
        expect(":");
        Term no = choice(live && !first);
        return first ? yes : no;
    }

    Term chain(int precedence, bool live) {
        Term left = operand(live);
        while (const Operator* found = takeOperator(precedence)) {
            // The right side takes tighter operators only, so equal ones group from the left: in 8
            // - 3 - 2 it ends at 3, and the loop goes on with 5 - 2. In 1 + 2 * 3 it takes 2 * 3
            // whole.
            const Term right = chain(found->precedence + 1, live);
            if (live) left = found->apply(left, right);
        }
        return left;
    }

    Term operand(bool live) {
        if (take("-")) {
            const Term term = operand(live);
            // A dead operand may be a text or a placeholder, so it is not asked for its number.
            return live ? -term.number() : 0;
        }
        if (take("!")) return !operand(live).isTrue();
        if (take("'")) return quoted();
        if (take("(")) {
            Term inner = choice(live);
            expect(")");
            return inner;
        }
        // The failed takes above have skipped the blanks, so rest_ starts with the value itself.
        if (rest_.empty()) fail("a value is missing");
        return std::isalpha(static_cast<unsigned char>(rest_[0])) ? named(live) : number();
    }

    Term quoted() {
        std::string text(takeWhile([](unsigned char c) { return c != '\''; }));
        expect("'");
        return text;
    }

    Term number() {
        double value = 0;
        const auto [end, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), value);
        if (error != std::errc{}) fail("unexpected '{}'", rest_);
        rest_.remove_prefix(end - rest_.data());
        return value;
    }

    Term named(bool live) {
        const std::string_view name = takeWhile([](unsigned char c) { return std::isalnum(c) || c == '_'; });
        if (take("(")) {
            // The first argument is read unconditionally, so a call with empty brackets fails.
            std::vector<Term> arguments{choice(live)};
            while (take(",")) arguments.push_back(choice(live));
            expect(")");
            return live ? callFunction(name, arguments, scope_) : 0;
        }
        if (!live) return 0;
        const auto variable = scope_.variables.find(name);
        if (variable == scope_.variables.end()) fail("there is no variable '{}'", name);
        return variable->second;
    }

    const Operator* takeOperator(int precedence) {
        for (const Operator& candidate : kOperators) {
            // The precedence is tested first because take removes the sign. An operator that is
            // too weak stays for an outer chain.
            if (candidate.precedence >= precedence && take(candidate.sign)) return &candidate;
        }
        return nullptr;
    }

    std::string_view takeWhile(bool (*belongs)(unsigned char)) {
        std::size_t length = 0;
        while (length < rest_.size() && belongs(rest_[length])) ++length;
        const std::string_view taken = rest_.substr(0, length);
        rest_.remove_prefix(length);
        return taken;
    }

    void skipBlanks() {
        takeWhile([](unsigned char c) { return std::isspace(c) != 0; });
    }

    bool take(std::string_view sign) {
        skipBlanks();
        if (!rest_.starts_with(sign)) return false;
        rest_.remove_prefix(sign.size());
        return true;
    }

    void expect(std::string_view sign) {
        if (!take(sign)) fail("'{}' is missing", sign);
    }

    std::string_view rest_;
    const Scope& scope_;
};

std::string evaluate(std::string_view expression, const Scope& scope) {
    try {
        // text() belongs inside the try, since a result that is not finite, such as 1 / 0, fails
        // there.
        return Evaluator(expression, scope).run().text();
    } catch (const std::runtime_error& error) {
        fail("in \"{}\": {}", expression, error.what());
    }
}

}  // namespace

std::string substitute(std::string_view text, const Scope& scope) {
    std::string result;
    for (auto open = text.find("${"); open != text.npos; open = text.find("${")) {
        // The first closing brace ends the expression, so none can stand inside it, not even in
        // quotes.
        const auto close = text.find('}', open);
        if (close == text.npos) fail("\"{}\" has no closing brace", text.substr(open));
        result += text.substr(0, open);
        // The value goes straight to the result and is not searched for further expressions.
        result += evaluate(text.substr(open + 2, close - open - 2), scope);
        text.remove_prefix(close + 1);
    }
    return result += text;
}

bool holds(std::string_view expression, const Scope& scope) {
    return Term(evaluate(expression, scope)).isTrue();
}

}  // namespace bake
