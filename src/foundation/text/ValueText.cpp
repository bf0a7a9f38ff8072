/*
 * Converts numbers, booleans and points to text and back, using the C library for most of the
 * parsing. The readers rely on strtoll, strtof and sscanf, which stop at the first character that
 * does not fit, so "12abc" reads 12 and "abc" reads 0.
 */
#include "foundation/text/ValueText.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace lagoon {

std::string StringFromIntValue(std::int64_t value) { return std::to_string(value); }

std::string StringFromBoolValue(bool value) { return value ? "1" : "0"; }

std::string StringFromFloatValue(double value) { return formatText("%f", value); }

std::string StringFromPoint(Vec2 point) { return formatText("{%f,%f}", point.x, point.y); }

int IntValueFromString(const Value& value) {
    using Limits = std::numeric_limits<int>;
    const std::int64_t number = value.isInteger() ? value.integer() : LongValueFromString(value);
    // Clamped while still 64 bits wide: 3000000000 becomes 2147483647, which the cast alone would
    // not give.
    return static_cast<int>(std::clamp<std::int64_t>(number, Limits::min(), Limits::max()));
}

bool BoolValueFromString(const Value& value, bool fallback) {
    if (!value.isText()) return fallback;
    const std::string& text = value.text();
    return !text.empty() && text != "0" && text != "false";
}

float floatValueFromString(const Value& value, float fallback) {
    return value.isText() ? std::strtof(value.text().c_str(), nullptr) : fallback;
}

std::int64_t LongValueFromString(const Value& value, std::int64_t fallback) {
    return value.isText() ? std::strtoll(value.text().c_str(), nullptr, 10) : fallback;
}

Vec2 PointFromString(const Value& value) {
    Vec2 point;
    // Both numbers must be read for the point to count, so "{3" gives the default point and not a
    // half-filled one.
    return std::sscanf(value.text().c_str(), " {%f ,%f", &point.x, &point.y) == 2 ? point : Vec2{};
}

}  // namespace lagoon
