#include "foundation/text/JsonParser.h"

#include <memory>

#include <json/json.h>

#include "foundation/text/ValueText.h"

namespace lagoon {
namespace {

constexpr std::string_view kUnsupportedKind = "不支持此类型转换，建议更换数据类型为以上三种之一";

std::optional<Json::Value> parse(std::string_view text) {
    if (text.empty()) return std::nullopt;
    Json::CharReaderBuilder builder;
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

std::optional<std::string> write(const Json::Value& root) {
    if (root.isNull()) return std::nullopt;
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    builder["emitUTF8"] = true;
    return Json::writeString(builder, root) + '\n';
}

/// What objects and arrays keep alike; none for the rest. It goes by the type, since the library would pass
/// 2.0 as an integer.
Value valueOf(const Json::Value& json) {
    switch (json.type()) {
        case Json::objectValue: return JsonParser::infoFromJson(json);
        case Json::arrayValue: return JsonParser::arrayFromJson(json);
        case Json::stringValue: return json.asString();
        case Json::intValue:
        case Json::uintValue: return json.isInt() ? Value(StringFromIntValue(json.asInt())) : Value();
        default: return {};
    }
}

std::optional<Json::Value> jsonOf(const Value& value) {
    if (value.isDictionary()) return JsonParser::jsonFromInfo(value.dictionary());
    if (value.isArray()) return JsonParser::jsonFromArray(value.array());
    if (check(value.isText(), kUnsupportedKind)) return Json::Value(value.text());
    return std::nullopt;
}

}  // namespace

Dictionary JsonParser::infoFromString(std::string_view text) {
    const std::optional<Json::Value> root = parse(text);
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
        dictionary.set(member.name(),
                       member->isBool() ? StringFromBoolValue(member->asBool()) : valueOf(*member));
    }
    return dictionary;
}

Array JsonParser::arrayFromJson(const Json::Value& array) {
    Array values;
    if (!array.isArray()) return values;
    for (const Json::Value& element : array) {
        if (Value value = valueOf(element); !value.isNone()) values.append(std::move(value));
    }
    return values;
}

std::optional<std::string> JsonParser::stringFromInfo(const Dictionary& dictionary) {
    return write(jsonFromInfo(dictionary));
}

std::optional<std::string> JsonParser::stringFromArray(const Array& array) {
    return write(jsonFromArray(array));
}

Json::Value JsonParser::jsonFromInfo(const Dictionary& dictionary) {
    Json::Value object;
    for (const auto& [key, value] : dictionary) {
        if (value.isInteger()) {
            object[key] = Json::Int64{value.integer()};
        } else if (value.isBoolean()) {
            object[key] = value.boolean();
        } else if (std::optional<Json::Value> json = jsonOf(value)) {
            object[key] = std::move(*json);
        }
    }
    return object;
}

Json::Value JsonParser::jsonFromArray(const Array& array) {
    Json::Value list;
    for (const Value& value : array) {
        if (value.isInteger()) {
            list.append(StringFromIntValue(value.integer()));
        } else if (std::optional<Json::Value> json = jsonOf(value)) {
            list.append(std::move(*json));
        }
    }
    return list;
}

}  // namespace lagoon
