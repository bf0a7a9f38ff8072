#include "engine/io/PropertyList.h"

#include <pugixml.hpp>

#include "engine/core/Log.h"
#include "engine/io/Files.h"

namespace engine {
namespace {

constexpr int kDeepestNesting = 64;

// None for anything that is not a value, and for a container that holds such a thing.
Value valueOf(const pugi::xml_node& element, int depth) {
    const std::string_view kind = element.name();
    if (kind == "string") return element.text().as_string();
    if (kind == "integer") return std::int64_t{element.text().as_llong()};
    if (kind == "real") return element.text().as_double();
    if (kind == "true" || kind == "false") return kind == "true";
    if ((kind != "array" && kind != "dict") || depth == kDeepestNesting) return {};

    const Array array;
    const Dictionary dictionary;
    const char* key = nullptr;
    for (const pugi::xml_node& child : element.children()) {
        if (child.type() != pugi::node_element) continue;
        if (kind == "dict" && !key) {
            if (std::string_view(child.name()) != "key") return {};
            key = child.text().as_string();
            continue;
        }
        Value value = valueOf(child, depth + 1);
        if (value.isNone()) return {};
        if (key) {
            dictionary.set(std::exchange(key, nullptr), std::move(value));
        } else {
            array.append(std::move(value));
        }
    }
    if (key) return {};
    return kind == "dict" ? Value(dictionary) : Value(array);
}

}  // namespace

Dictionary PropertyList::parse(std::string_view xml) {
    pugi::xml_document document;
    if (!document.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_ws_pcdata_single)) {
        return Dictionary::none();
    }
    return valueOf(document.child("plist").child("dict"), 0).dictionary();
}

Dictionary PropertyList::load(std::string_view file) {
    const std::optional<std::string> xml = Files::read(file);
    Dictionary contents = xml ? parse(*xml) : Dictionary::none();
    if (!contents) logError("The property list %s is %s", file, xml ? "damaged" : "missing");
    return contents;
}

}  // namespace engine
