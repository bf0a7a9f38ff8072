#pragma once

#include <cstdint>
#include <string>

#include "foundation/Prelude.h"

// Whatever is stored, sent or posted travels through its dictionary as text. These write that text and read
// it back; a reader takes the number that a text begins with, and never fails.
namespace lagoon {

std::string StringFromIntValue(std::int64_t value);
/// "1" or "0".
std::string StringFromBoolValue(bool value);
/// With six decimals.
std::string StringFromFloatValue(double value);
/// "{x,y}".
std::string StringFromPoint(Vec2 point);

/// Also takes an integer; anything else reads 0. A number beyond the range stops at its end.
int IntValueFromString(const Value& value);

// The fallback is for a value that is no text at all.
/// False for "", "0" and "false"; true for every other text.
bool BoolValueFromString(const Value& value, bool fallback = false);
float floatValueFromString(const Value& value, float fallback = 0);
std::int64_t LongValueFromString(const Value& value, std::int64_t fallback = 0);
Vec2 PointFromString(const Value& value);

}  // namespace lagoon
