#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class Value;

/// A list of values, shared by reference: copying an Array copies the handle, not the list.
///
/// A new one is empty. `Array::none()` is no list at all: it tests false, reads as empty, and fails an
/// internal check when written to. So a chain of look-ups needs one test, at its end, or no test.
class Array {
public:
    Array();
    static Array of(std::initializer_list<Value> values);
    static Array none() { return Array(nullptr); }

    explicit operator bool() const { return items_ != nullptr; }
    /// Whether the two are the same list.
    bool operator==(const Array&) const = default;

    int size() const;
    bool empty() const { return size() == 0; }
    /// None outside the list.
    const Value& operator[](int index) const;
    /// The list must not grow or shrink during a walk; walk a `copy()` if it may.
    const Value* begin() const;
    const Value* end() const;
    /// The place of the first equal value, or -1.
    int indexOf(const Value& value) const;
    bool contains(const Value& value) const { return indexOf(value) >= 0; }

    void append(Value value) const;
    void insert(int index, Value value) const;
    void set(int index, Value value) const;
    void removeAt(int index) const;
    /// Removes the first equal value, if there is one.
    void remove(const Value& value) const;
    void clear() const;

    /// A new list of the same values; containers inside stay shared.
    Array copy() const;
    Array deepCopy() const;

private:
    explicit Array(std::nullptr_t) {}

    Ref<std::vector<Value>> items_;
};

/// Values by key, in the order of their first insertion. Shared by reference, and possibly none, exactly
/// as Array is. An integer key stands for its decimal text.
class Dictionary {
public:
    /// A key and its value: `for (const auto& [key, value] : dictionary)`.
    struct Entry;

    Dictionary();
    /// `Dictionary{{"name", "1001"}, {"num", "5"}}`
    Dictionary(std::initializer_list<Entry> entries);
    static Dictionary none();

    explicit operator bool() const { return entries_ != nullptr; }
    /// Whether the two are the same dictionary.
    bool operator==(const Dictionary& other) const { return entries_ == other.entries_; }

    int size() const;
    bool empty() const { return size() == 0; }
    bool contains(std::string_view key) const;
    /// None for a missing key. The reference lasts until the dictionary next changes.
    const Value& operator[](std::string_view key) const;
    const Value& operator[](int key) const;
    /// Keys must not come or go during a walk; walk `keys()` or a `copy()` if they may.
    const Entry* begin() const;
    const Entry* end() const;
    std::vector<std::string> keys() const;

    /// Setting none removes the key.
    void set(std::string_view key, Value value) const;
    void set(int key, Value value) const;
    /// `set` without its search, for a key that is known to be new: long tables are filled so.
    void append(std::string_view key, Value value) const;
    void remove(std::string_view key) const;
    void clear() const;
    /// The container under `key`; an empty one is put there first if there is none.
    Dictionary ensureDictionary(std::string_view key) const;
    Array ensureArray(std::string_view key) const;

    /// A new dictionary of the same values; containers inside stay shared.
    Dictionary copy() const;
    Dictionary deepCopy() const;

private:
    explicit Dictionary(std::nullptr_t) {}

    Ref<std::vector<Entry>> entries_;
};

/// None, a text, an integer, a real, a boolean, an array or a dictionary. Nothing is converted: asked for
/// another kind than it is, a value answers the empty text, zero, false or a container that is none.
class Value {
public:
    Value() = default;
    Value(std::string text) : content_(std::move(text)) {}
    Value(std::string_view text) : content_(std::string(text)) {}
    Value(const char* text) : content_(std::string(text)) {}
    Value(int integer) : content_(std::int64_t{integer}) {}
    Value(std::int64_t integer) : content_(integer) {}
    Value(double real) : content_(real) {}
    Value(bool boolean) : content_(boolean) {}
    Value(Array array);
    Value(Dictionary dictionary);
    Value(const void*) = delete;  // A pointer would otherwise pass for a boolean.

    bool isNone() const { return content_.index() == 0; }
    bool isText() const { return std::holds_alternative<std::string>(content_); }
    bool isInteger() const { return std::holds_alternative<std::int64_t>(content_); }
    bool isReal() const { return std::holds_alternative<double>(content_); }
    bool isBoolean() const { return std::holds_alternative<bool>(content_); }
    bool isArray() const { return std::holds_alternative<Array>(content_); }
    bool isDictionary() const { return std::holds_alternative<Dictionary>(content_); }

    const std::string& text() const;
    std::int64_t integer() const;
    /// An integer counts as a real too.
    double real() const;
    bool boolean() const;
    Array array() const;
    Dictionary dictionary() const;

    /// Looks into a dictionary: `reply["data"]["list"].array()`.
    const Value& operator[](std::string_view key) const;

    Value deepCopy() const;
    /// Containers are equal when they are the same one.
    bool operator==(const Value& other) const;

private:
    std::variant<std::monostate, std::string, std::int64_t, double, bool, Array, Dictionary> content_;
};

struct Dictionary::Entry {
    Entry(std::string_view key, Value value) : key(key), value(std::move(value)) {}

    std::string key;
    Value value;
};

}  // namespace engine
