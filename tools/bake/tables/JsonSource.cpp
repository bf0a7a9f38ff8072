/*
 * Parses a JSON text and keeps that text beside the parsed tree. The tree holds only character
 * offsets, so the text is needed later to turn an offset into a line number.
 */
#include "bake/tables/JsonSource.h"

#include <algorithm>
#include <sstream>

#include <json/reader.h>

#include "bake/core/Text.h"

namespace bake {

JsonSource::JsonSource(std::string file, std::string text) : file_(std::move(file)), text_(std::move(text)) {
    Json::CharReaderBuilder reader;
    Json::CharReaderBuilder::strictMode(&reader.settings_);
    // Strict mode forbids comments, so this has to come after it.
    reader["allowComments"] = true;
    std::istringstream stream(text_);
    std::string complaint;
    if (!Json::parseFromStream(reader, stream, &root_, &complaint)) {
        // The parser's complaint runs over several lines; a problem is told in one.
        std::ranges::replace(complaint, '\n', ' ');
        fail("{}", trimmed(complaint));
    }
}

Place JsonSource::placeOf(const Json::Value& value) const {
    return {file_, lineAt(text_, value.getOffsetStart())};
}

std::vector<std::string> JsonSource::namesIn(const Json::Value& object) {
    std::vector<std::string> names = object.getMemberNames();
    // The parser hands out names alphabetically; their offsets bring back the written order.
    std::ranges::sort(names, {}, [&](const std::string& name) { return object[name].getOffsetStart(); });
    return names;
}

}  // namespace bake
