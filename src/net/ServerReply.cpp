/*
 * Parses the text once on construction and answers each question from the resulting dictionary,
 * giving an empty result for whatever is absent.
 */
#include "net/ServerReply.h"

#include "foundation/text/JsonParser.h"
#include "foundation/text/ValueText.h"

namespace lagoon {

ServerReply::ServerReply(std::string_view text) : root_(JsonParser::infoFromString(text)) {}

Dictionary ServerReply::data() const { return root_["data"].dictionary(); }

std::optional<int> ServerReply::code() const {
    return root_["code"].isText() ? std::optional(IntValueFromString(root_["code"])) : std::nullopt;
}

}  // namespace lagoon
