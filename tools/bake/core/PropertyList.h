#pragma once

#include <string>

#include <pugixml.hpp>

namespace bake {

/// Writes an XML property list whose root is a dictionary.
class PropertyList {
public:
    /// A dictionary inside the list; valid as long as the list is.
    class Dictionary {
    public:
        explicit Dictionary(pugi::xml_node node) : node_(node) {}

        Dictionary addDictionary(const std::string& key) { return Dictionary(add(key, "dict")); }
        void addText(const std::string& key, const std::string& text);
        void addInteger(const std::string& key, int number);
        void addReal(const std::string& key, double number);
        void addBoolean(const std::string& key, bool truth) { add(key, truth ? "true" : "false"); }

    private:
        pugi::xml_node add(const std::string& key, const char* kind);

        pugi::xml_node node_;
    };

    PropertyList();

    Dictionary root() { return Dictionary(document_.child("plist").child("dict")); }
    std::string text() const;

private:
    pugi::xml_document document_;
};

}  // namespace bake
