#pragma once

#include "foundation/Prelude.h"

namespace lagoon {

/// A typed key-value store inside the save file, for the small flags, counters and times of many screens.
class DataClassUserDefault {
public:
    void load(const Dictionary& section);
    Dictionary wrap() const { return values_; }

    void setValueForKey(std::string_view key, int value);
    void setValueForKey(std::string_view key, long value);
    void setValueForKey(std::string_view key, bool value);
    void setValueForKey(std::string_view key, float value);
    void setValueForKey(std::string_view key, double value);
    void setValueForKey(std::string_view key, std::string_view value);
    /// Without this a literal would be stored as a boolean.
    void setValueForKey(std::string_view key, const char* value) {
        setValueForKey(key, std::string_view(value));
    }

    int getIntValueForKey(std::string_view key) const;
    long getLongValueForKey(std::string_view key, long fallback = 0) const;
    bool getBoolValueForKey(std::string_view key, bool fallback = false) const;
    float getFloatValueForKey(std::string_view key, float fallback = 0) const;
    double getDoubleValueForKey(std::string_view key) const;
    std::string getStringValueForKey(std::string_view key) const;

private:
    Dictionary values_;
};

}  // namespace lagoon
