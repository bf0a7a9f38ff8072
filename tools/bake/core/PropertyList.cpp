/*
 * Builds the list as an XML tree and turns it into text at the end. The constructor lays down the
 * plist and dict elements that root() looks up, and the add methods append to a dictionary's node.
 */
#include "bake/core/PropertyList.h"

#include <sstream>

#include "bake/core/Text.h"

namespace bake {

// A key and its value are neighbouring siblings, so they must be appended together and in this
// order. A repeated key is appended again, not replaced.
pugi::xml_node PropertyList::Dictionary::add(const std::string& key, const char* kind) {
    node_.append_child("key").text() = key.c_str();
    return node_.append_child(kind);
}

void PropertyList::Dictionary::addText(const std::string& key, const std::string& text) {
    add(key, "string").text() = text.c_str();
}

void PropertyList::Dictionary::addInteger(const std::string& key, int number) {
    add(key, "integer").text() = number;
}

void PropertyList::Dictionary::addReal(const std::string& key, double number) {
    add(key, "real").text() = formatNumber(number).c_str();
}

PropertyList::PropertyList() {
    pugi::xml_node list = document_.append_child("plist");
    list.append_attribute("version") = "1.0";
    list.append_child("dict");
}

std::string PropertyList::text() const {
    std::ostringstream stream;
    document_.save(stream);
    return stream.str();
}

}  // namespace bake
