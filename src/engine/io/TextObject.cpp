#include "engine/io/TextObject.h"

#include <memory>

#include <json/json.h>

namespace engine {

std::optional<TextObject> parseTextObject(std::string_view json) {
    Json::CharReaderBuilder builder;
    Json::CharReaderBuilder::strictMode(&builder.settings_);
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Json::Value root;
    try {
        if (!reader->parse(json.data(), json.data() + json.size(), &root, nullptr) || !root.isObject())
            return {};
    } catch (const Json::Exception&) {  // It is nested too deeply.
        return {};
    }

    TextObject object;
    for (auto member = root.begin(); member != root.end(); ++member) {
        if (!member->isString()) return {};
        object.emplace(member.name(), member->asString());
    }
    return object;
}

std::string writeTextObject(const TextObject& object) {
    Json::Value root(Json::objectValue);
    for (const auto& [key, text] : object) root[key] = text;
    Json::StreamWriterBuilder builder;
    builder["emitUTF8"] = true;
    return Json::writeString(builder, root) + '\n';
}

}  // namespace engine
