#include "engine/core/Value.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {
namespace {

const Value& noValue() {
    static Immortal<Value> none;
    return *none;
}

bool isWritable(const auto& storage) {
    return check(storage != nullptr, "wrote to a container that is none");
}

template <class T>
T contentOr(const auto& content, T fallback) {
    const T* value = std::get_if<T>(&content);
    return value ? *value : fallback;
}

}  // namespace

Array::Array() : items_(std::make_shared<std::vector<Value>>()) {}

Array Array::of(std::initializer_list<Value> values) {
    Array array;
    array.items_->assign(values);
    return array;
}

int Array::size() const { return static_cast<int>(end() - begin()); }
const Value* Array::begin() const { return items_ ? items_->data() : nullptr; }
const Value* Array::end() const { return items_ ? items_->data() + items_->size() : nullptr; }
const Value& Array::operator[](int index) const {
    return index >= 0 && index < size() ? begin()[index] : noValue();
}

int Array::indexOf(const Value& value) const {
    const Value* found = std::find(begin(), end(), value);
    return found == end() ? -1 : static_cast<int>(found - begin());
}

void Array::append(Value value) const { insert(size(), std::move(value)); }

void Array::insert(int index, Value value) const {
    if (isWritable(items_)) items_->insert(items_->begin() + std::clamp(index, 0, size()), std::move(value));
}

void Array::set(int index, Value value) const {
    if (check(index >= 0 && index < size(), "wrote outside an array")) (*items_)[index] = std::move(value);
}

void Array::removeAt(int index) const {
    if (index >= 0 && index < size()) items_->erase(items_->begin() + index);
}

void Array::remove(const Value& value) const { removeAt(indexOf(value)); }

void Array::clear() const {
    if (items_) items_->clear();
}

Array Array::copy() const {
    Array result;
    result.items_->assign(begin(), end());
    return result;
}

Array Array::deepCopy() const {
    Array result = copy();
    for (Value& value : *result.items_) value = value.deepCopy();
    return result;
}

Dictionary::Dictionary() : entries_(std::make_shared<std::vector<Entry>>()) {}

Dictionary::Dictionary(std::initializer_list<Entry> entries) : Dictionary() {
    entries_->reserve(entries.size());
    for (const auto& [key, value] : entries) set(key, value);
}

Dictionary Dictionary::none() { return Dictionary(nullptr); }

int Dictionary::size() const { return static_cast<int>(end() - begin()); }
const Dictionary::Entry* Dictionary::begin() const { return entries_ ? entries_->data() : nullptr; }
const Dictionary::Entry* Dictionary::end() const {
    return entries_ ? entries_->data() + entries_->size() : nullptr;
}

bool Dictionary::contains(std::string_view key) const { return !(*this)[key].isNone(); }

// A search is quicker than a hash at the sizes that a game's records have.
const Value& Dictionary::operator[](std::string_view key) const {
    const Entry* found = std::ranges::find(*this, key, &Entry::key);
    return found == end() ? noValue() : found->value;
}

const Value& Dictionary::operator[](int key) const { return (*this)[std::to_string(key)]; }

std::vector<std::string> Dictionary::keys() const {
    std::vector<std::string> keys;
    for (const Entry& entry : *this) keys.push_back(entry.key);
    return keys;
}

void Dictionary::set(std::string_view key, Value value) const {
    if (value.isNone()) return remove(key);
    if (!isWritable(entries_)) return;
    const auto found = std::ranges::find(*entries_, key, &Entry::key);
    if (found == entries_->end()) {
        entries_->emplace_back(key, std::move(value));
    } else {
        found->value = std::move(value);
    }
}

void Dictionary::set(int key, Value value) const { set(std::to_string(key), std::move(value)); }

void Dictionary::append(std::string_view key, Value value) const {
    if (!value.isNone() && isWritable(entries_)) entries_->emplace_back(key, std::move(value));
}

void Dictionary::remove(std::string_view key) const {
    if (!entries_) return;
    const auto found = std::ranges::find(*entries_, key, &Entry::key);
    if (found != entries_->end()) entries_->erase(found);
}

void Dictionary::clear() const {
    if (entries_) entries_->clear();
}

Dictionary Dictionary::ensureDictionary(std::string_view key) const {
    if (!(*this)[key].isDictionary()) set(key, Dictionary());
    return (*this)[key].dictionary();
}

Array Dictionary::ensureArray(std::string_view key) const {
    if (!(*this)[key].isArray()) set(key, Array());
    return (*this)[key].array();
}

Dictionary Dictionary::copy() const {
    Dictionary result;
    result.entries_->assign(begin(), end());
    return result;
}

Dictionary Dictionary::deepCopy() const {
    Dictionary result = copy();
    for (Entry& entry : *result.entries_) entry.value = entry.value.deepCopy();
    return result;
}

Value::Value(Array array) {
    if (array) content_ = std::move(array);
}

Value::Value(Dictionary dictionary) {
    if (dictionary) content_ = std::move(dictionary);
}

const std::string& Value::text() const {
    static Immortal<std::string> empty;
    return isText() ? std::get<std::string>(content_) : *empty;
}

std::int64_t Value::integer() const { return contentOr<std::int64_t>(content_, 0); }
double Value::real() const { return contentOr(content_, static_cast<double>(integer())); }
bool Value::boolean() const { return contentOr(content_, false); }
Array Value::array() const { return contentOr(content_, Array::none()); }
Dictionary Value::dictionary() const { return contentOr(content_, Dictionary::none()); }

const Value& Value::operator[](std::string_view key) const {
    return isDictionary() ? std::get<Dictionary>(content_)[key] : noValue();
}

Value Value::deepCopy() const {
    if (isArray()) return array().deepCopy();
    if (isDictionary()) return dictionary().deepCopy();
    return *this;
}

bool Value::operator==(const Value& other) const { return content_ == other.content_; }

}  // namespace engine
