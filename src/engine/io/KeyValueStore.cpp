#include "engine/io/KeyValueStore.h"

#include <charconv>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/io/Files.h"
#include "engine/io/TextObject.h"

namespace engine {
namespace {

template <class T>
T numberFrom(const std::string& text, T fallback) {
    std::from_chars(text.data(), text.data() + text.size(), fallback);
    return fallback;
}

}  // namespace

KeyValueStore& KeyValueStore::shared() {
    static Immortal<KeyValueStore> instance(Files::writableDirectory() + "store.json");
    return *instance;
}

KeyValueStore::KeyValueStore(std::string path) : path_(std::move(path)) {
    std::error_code error;
    const bool absent = !std::filesystem::exists(path_, error) && !error;
    if (absent || load()) return;
    const std::optional<std::string> aside = Files::setAside(path_);
    writable_ = aside.has_value();
    logError("The key-value store cannot be read; it is kept as %s", aside.value_or(path_));
}

bool KeyValueStore::load() {
    auto texts = parseTextObject(Files::read(path_).value_or(""));
    if (texts) entries_ = std::move(*texts);
    return texts.has_value();
}

bool KeyValueStore::flush() {
    if (unsaved_ && writable_) unsaved_ = !Files::write(path_, writeTextObject(entries_));
    return !unsaved_;
}

std::string KeyValueStore::getText(std::string_view key, std::string_view fallback) const {
    const auto found = entries_.find(key);
    return found == entries_.end() ? std::string(fallback) : found->second;
}

int KeyValueStore::getInt(std::string_view key, int fallback) const {
    return numberFrom(getText(key), fallback);
}

std::int64_t KeyValueStore::getLong(std::string_view key, std::int64_t fallback) const {
    return numberFrom(getText(key), fallback);
}

double KeyValueStore::getReal(std::string_view key, double fallback) const {
    return numberFrom(getText(key), fallback);
}

bool KeyValueStore::getBool(std::string_view key, bool fallback) const { return getLong(key, fallback) != 0; }

bool KeyValueStore::setText(std::string_view key, std::string_view value) {
    const auto [entry, isNew] = entries_.try_emplace(std::string(key));
    unsaved_ = unsaved_ || isNew || entry->second != value;
    entry->second = value;
    return flush();
}

bool KeyValueStore::setInt(std::string_view key, std::int64_t value) {
    return setText(key, fmt::to_string(value));
}

bool KeyValueStore::setReal(std::string_view key, double value) {
    return setText(key, fmt::to_string(value));
}

bool KeyValueStore::setBool(std::string_view key, bool value) { return setInt(key, value); }

bool KeyValueStore::remove(std::string_view key) {
    if (entries_.erase(std::string(key)) > 0) unsaved_ = true;
    return flush();
}

}  // namespace engine
