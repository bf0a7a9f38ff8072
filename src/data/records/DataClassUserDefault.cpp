/*
 * Keeps each value as text in one dictionary: the setters format what they are given and the
 * getters parse the entry again on every read. Nothing records the type an entry was written with,
 * so a key has to be read with the getter that matches its setter. load() puts another dictionary
 * in place, so values set before it are gone from here.
 */
#include "data/records/DataClassUserDefault.h"

#include <charconv>

#include "data/StoredNumbers.h"

namespace lagoon {

void DataClassUserDefault::load(const Dictionary& section) { values_ = orEmpty(section); }

void DataClassUserDefault::setValueForKey(std::string_view key, int value) {
    values_.set(key, StringFromIntValue(value));
}

void DataClassUserDefault::setValueForKey(std::string_view key, long value) {
    values_.set(key, std::to_string(value));
}

void DataClassUserDefault::setValueForKey(std::string_view key, bool value) {
    values_.set(key, StringFromBoolValue(value));
}

void DataClassUserDefault::setValueForKey(std::string_view key, float value) {
    values_.set(key, StringFromFloatValue(value));
}

void DataClassUserDefault::setValueForKey(std::string_view key, double value) {
    // Six digits follow the point, so 0.1234567 is stored as 0.123457.
    values_.set(key, formatText("%f", value));
}

void DataClassUserDefault::setValueForKey(std::string_view key, std::string_view value) {
    values_.set(key, value);
}

int DataClassUserDefault::getIntValueForKey(std::string_view key) const {
    return IntValueFromString(values_[key]);
}

long DataClassUserDefault::getLongValueForKey(std::string_view key, long fallback) const {
    return LongValueFromString(values_[key], fallback);
}

bool DataClassUserDefault::getBoolValueForKey(std::string_view key, bool fallback) const {
    return BoolValueFromString(values_[key], fallback);
}

float DataClassUserDefault::getFloatValueForKey(std::string_view key, float fallback) const {
    return floatValueFromString(values_[key], fallback);
}

double DataClassUserDefault::getDoubleValueForKey(std::string_view key) const {
    const std::string& text = values_[key].text();
    // from_chars leaves this 0 untouched when the text holds no number or one out of range.
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

std::string DataClassUserDefault::getStringValueForKey(std::string_view key) const {
    return values_[key].text();
}

}  // namespace lagoon
