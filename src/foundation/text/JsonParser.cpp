/*
 * Reads JSON through jsoncpp into the game's own containers. valueOf and the two fromJson methods
 * call one another, once for each level of nesting. The way back to a jsoncpp tree goes through
 * the writer's text, which is then parsed, so such a tree shows just what a saved text would hold.
 */
#include "foundation/text/JsonParser.h"

#include <memory>

#include <json/json.h>

#include "foundation/text/ValueText.h"

namespace lagoon {
namespace {

std::optional<Json::Value> parse(std::string_view text) {
    if (text.empty()) return std::nullopt;
    Json::CharReaderBuilder builder;
    // jsoncpp's reader accepts trailing commas unless told otherwise.
    builder["allowTrailingCommas"] = false;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    try {
        Json::Value root;
        if (reader->parse(text.data(), text.data() + text.size(), &root, nullptr)) return root;
    } catch (const Json::Exception&) {
        // Nesting beyond the library's limit is thrown, where every other fault is answered.
    }
    return std::nullopt;
}

/// What objects and arrays keep alike; none for the rest. It goes by the type, since the library would pass
/// 2.0 as an integer.
Value valueOf(const Json::Value& json) {
    switch (json.type()) {
        case Json::objectValue: return JsonParser::infoFromJson(json);
        case Json::arrayValue: return JsonParser::arrayFromJson(json);
        case Json::stringValue: return json.asString();
        case Json::intValue:
        // isInt holds only within 32 bits, so 3000000000 becomes none rather than a wrapped
        // number.
        case Json::uintValue: return json.isInt() ? Value(StringFromIntValue(json.asInt())) : Value();
        default: return {};
    }
}

}  // namespace

Dictionary JsonParser::infoFromString(std::string_view text) {
    const std::optional<Json::Value> root = parse(text);
    // A null root passes the test and becomes an empty dictionary, because infoFromJson returns
    // one for whatever is not an object.
    return root && (root->isObject() || root->isNull()) ? infoFromJson(*root) : Dictionary::none();
}

Array JsonParser::arrayFromString(std::string_view text) {
    const std::optional<Json::Value> root = parse(text);
    return root && !root->isObject() ? arrayFromJson(*root) : Array::none();
}

Dictionary JsonParser::infoFromJson(const Json::Value& object) {
    Dictionary dictionary;
    if (!object.isObject()) return dictionary;
    for (auto member = object.begin(); member != object.end(); ++member) {
        // Booleans are turned into text here because valueOf answers none for them. Arrays have no
        // such step, and so lose theirs.
        dictionary.append(member.name(),
                          member->isBool() ? StringFromBoolValue(member->asBool()) : valueOf(*member));
    }
    return dictionary;
}

Array JsonParser::arrayFromJson(const Json::Value& array) {
    Array values;
    if (!array.isArray()) return values;
    for (const Json::Value& element : array) {
        // Dropped elements leave no gap: [1, null, 2] gives two values, and the second moves up an
        // index.
        if (Value value = valueOf(element); !value.isNone()) values.append(std::move(value));
    }
    return values;
}

Json::Value JsonParser::jsonFromInfo(const Dictionary& dictionary) {
    // An empty dictionary has no text to parse and ends as JSON null.
    return parse(stringFromInfo(dictionary).value_or("")).value_or(Json::Value());
}

Json::Value JsonParser::jsonFromArray(const Array& array) {
    // The writer quotes integers in arrays, so [5] comes back holding the string "5".
    return parse(stringFromArray(array).value_or("")).value_or(Json::Value());
}

}  // namespace lagoon
