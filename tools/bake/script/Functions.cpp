/*
 * Holds the values and functions of expressions. callFunction first tries the colour shades, which
 * need the scope's toneColors, then looks the name up in kFunctions, checks the number of
 * arguments and calls the entry. Functions receive and return Terms, which convert between number
 * and text when asked, so an unsuitable argument fails inside the function that reads it.
 */
#include "bake/script/Functions.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <numbers>
#include <random>

#include "bake/core/Problems.h"
#include "bake/core/Text.h"

namespace bake {
namespace {

using Terms = const std::vector<Term>&;

constexpr double kTurn = 2 * std::numbers::pi;
constexpr double kDegree = kTurn / 360;
constexpr double kInkDarkening = 0.58;

std::array<int, 3> parseColor(const std::string& color) {
    // Integer division gives 1 for four characters and 2 for seven. Other lengths fail below.
    const std::size_t digits = color.size() / 3;
    if (!color.starts_with('#') || (color.size() != 4 && color.size() != 7)) fail("'{}' is no colour", color);
    std::array<int, 3> channels{};
    const char* first = color.data() + 1;
    for (int& channel : channels) {
        if (std::from_chars(first, first + digits, channel, 16).ptr != first + digits) {
            fail("'{}' is no colour", color);
        }
        // A single digit stands for a doubled one: f is 15 * 17 = 255, the same as ff.
        if (digits == 1) channel *= 0x11;
        first += digits;
    }
    return channels;
}

std::string mix(const std::string& from, const std::string& to, double fraction) {
    const auto a = parseColor(from);
    const auto b = parseColor(to);
    std::string color = "#";
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Clamping keeps each channel within two digits. Halfway from #000 to #fff is 127.5,
        // rounded to 128, which is 80 in hex.
        color += fmt::format("{:02x}", std::lround(std::lerp(a[i], b[i], std::clamp(fraction, 0.0, 1.0))));
    }
    return color;
}

Term steadyRandom(Terms seeds) {
    std::string spelling;
    // The comma keeps the seeds 1, 23 apart from 12, 3.
    for (const Term& seed : seeds) spelling += seed.text() + ',';
    std::array<std::uint32_t, 1> bits{};
    // The C++ standard fixes what seed_seq generates, so equal spellings give equal numbers on
    // every platform.
    std::seed_seq(spelling.begin(), spelling.end()).generate(bits.begin(), bits.end());
    return std::ldexp(bits[0], -32);
}

Term pick(Terms terms) {
    const auto choices = std::ssize(terms) - 1;
    const auto index = std::lround(std::floor(terms[0].number())) % choices;
    // % keeps the sign of a negative index, so a second round wraps it: with three choices -1
    // gives 2, the last. kFunctions asks for two arguments, so there is at least one choice.
    return terms[1 + (index + choices) % choices];
}

Term least(Terms terms) { return std::ranges::min(terms, {}, &Term::number); }
Term greatest(Terms terms) { return std::ranges::max(terms, {}, &Term::number); }

struct Function {
    std::string_view name;
    std::size_t leastArguments;
    Term (*call)(Terms);
};

// sin and cos take degrees, wave and pulse take turns: wave(0.25) and pulse(0.5) are both 1. The
// number is the least count of arguments, which lets min, max, rand and pick take more.
constexpr auto kFunctions = std::to_array<Function>({
    {"sin", 1, [](Terms a) -> Term { return std::sin(a[0].number() * kDegree); }},
    {"cos", 1, [](Terms a) -> Term { return std::cos(a[0].number() * kDegree); }},
    {"abs", 1, [](Terms a) -> Term { return std::abs(a[0].number()); }},
    {"floor", 1, [](Terms a) -> Term { return std::floor(a[0].number()); }},
    {"round", 1, [](Terms a) -> Term { return std::round(a[0].number()); }},
    {"sqrt", 1, [](Terms a) -> Term { return std::sqrt(a[0].number()); }},
    {"pow", 2, [](Terms a) -> Term { return std::pow(a[0].number(), a[1].number()); }},
    {"min", 2, least},
    {"max", 2, greatest},
    {"clamp", 3,
     [](Terms a) {
         // The upper bound is applied last and so wins when the bounds are crossed.
         return least({greatest({a[0], a[1]}), a[2]});
     }},
    {"lerp", 3, [](Terms a) -> Term { return std::lerp(a[0].number(), a[1].number(), a[2].number()); }},
    {"wave", 1, [](Terms a) -> Term { return std::sin(a[0].number() * kTurn); }},
    {"pulse", 1, [](Terms a) -> Term { return (1 - std::cos(a[0].number() * kTurn)) / 2; }},
    {"rand", 1, steadyRandom},
    {"pick", 2, pick},
    {"mix", 3, [](Terms a) -> Term { return mix(a[0].text(), a[1].text(), a[2].number()); }},
});

std::string shadeOf(std::string_view shade, const std::string& tone, const Scope& scope) {
    const auto [light, dark] = tone.starts_with('#') ? std::pair(tone, tone) : scope.toneColors(tone);
    if (shade == "light") return light;
    // Ink is the dark colour moved towards black: a channel of 100 becomes 42.
    return shade == "dark" ? dark : mix(dark, "#000", kInkDarkening);
}

}  // namespace

bool Term::isNumber() const {
    const auto* text = std::get_if<std::string>(&value_);
    return !text || parseNumber(*text);
}

double Term::number() const {
    if (const auto* number = std::get_if<double>(&value_)) return *number;
    const auto number = parseNumber(std::get<std::string>(value_));
    if (!number) fail("'{}' is no number", text());
    return *number;
}

std::string Term::text() const {
    if (const auto* text = std::get_if<std::string>(&value_)) return *text;
    // Infinity and NaN can pass through arithmetic and are stopped here, when a text is needed.
    if (!std::isfinite(std::get<double>(value_))) fail("the result is not a finite number");
    return formatNumber(std::get<double>(value_));
}

Term callFunction(std::string_view name, const std::vector<Term>& arguments, const Scope& scope) {
    // Where toneColors is unset, these names fall through and are reported as unknown functions.
    if (scope.toneColors && arguments.size() == 1 && (name == "light" || name == "dark" || name == "ink")) {
        return shadeOf(name, arguments[0].text(), scope);
    }
    const auto function = std::ranges::find(kFunctions, name, &Function::name);
    if (function == kFunctions.end()) fail("there is no function '{}'", name);
    if (arguments.size() < function->leastArguments) {
        fail("{} takes {} arguments", name, function->leastArguments);
    }
    return function->call(arguments);
}

}  // namespace bake
