// JsonParser's writing side. It goes straight from the dictionaries to text, because the whole save is
// written every two seconds, within a frame, and by way of jsoncpp's tree that takes four times as long.

#include <algorithm>

#include "foundation/text/JsonParser.h"

namespace lagoon {
namespace {

constexpr std::string_view kUnsupportedKind = "不支持此类型转换，建议更换数据类型为以上三种之一";

// Without the cast, the bytes of UTF-8 text would be negative where char is signed, and would pass
// for control characters.
bool needsEscape(char byte) { return byte == '"' || byte == '\\' || static_cast<unsigned char>(byte) < ' '; }

std::string escaped(char byte) {
    constexpr std::string_view kBytes = "\"\\\b\f\n\r\t", kLetters = "\"\\bfnrt";
    const std::size_t index = kBytes.find(byte);
    return index == kBytes.npos ? formatText("\\u%04x", int{byte}) : std::string{'\\', kLetters[index]};
}

bool isContainerOrText(const Value& value) {
    return value.isText() || value.isDictionary() || value.isArray();
}

// Good for one document: the text gathers in json_ and is moved out at the end.
class Writer {
public:
    std::optional<std::string> document(const Value& root) {
        write(root);
        // Only a root that is none or wrote no member gives exactly this, as a text would stand in
        // quotes. Empty containers further down stay in as null.
        if (json_ == "null") return std::nullopt;
        return std::move(json_ += '\n');
    }

private:
    // A real matches no branch and would write nothing, leaving a key without a value; the object
    // and array writers therefore filter reals out first.
    void write(const Value& value) {
        if (value.isText()) return writeText(value.text());
        if (value.isDictionary()) return writeObject(value.dictionary());
        if (value.isArray()) return writeArray(value.array());
        if (value.isInteger()) json_ += std::to_string(value.integer());
        if (value.isBoolean()) json_ += value.boolean() ? "true" : "false";
        if (value.isNone()) json_ += "null";
    }

    void writeText(std::string_view text) {
        json_ += '"';
        while (!text.empty()) {
            const auto special = std::ranges::find_if(text, [](char byte) { return needsEscape(byte); });
            // Copies the whole stretch up to the next special byte in one go. For a"b that is a,
            // then the escaped quote, then b.
            json_ += std::string_view(text.begin(), special);
            if (special == text.end()) break;
            json_ += escaped(*special);
            text = {special + 1, text.end()};
        }
        json_ += '"';
    }

    void writeObject(const Dictionary& dictionary) {
        // Pointers let the members be sorted without copying them or touching the dictionary.
        std::vector<const Dictionary::Entry*> members;
        members.reserve(dictionary.size());
        for (const Dictionary::Entry& entry : dictionary) {
            if (check(!entry.value.isReal(), kUnsupportedKind)) members.push_back(&entry);
        }
        // Makes the text independent of the order in which the dictionary holds its entries.
        std::ranges::sort(members, {}, &Dictionary::Entry::key);

        // The first member writes the opening brace and each later one a comma. With no members
        // the brace is never written, so "null" can stand alone.
        char separator = '{';
        for (const Dictionary::Entry* member : members) {
            json_ += std::exchange(separator, ',');
            writeText(member->key);
            json_ += ':';
            write(member->value);
        }
        json_ += members.empty() ? "null" : "}";
    }

    void writeArray(const Array& array) {
        char separator = '[';
        for (const Value& element : array) {
            if (!check(isContainerOrText(element) || element.isInteger(), kUnsupportedKind)) continue;
            json_ += std::exchange(separator, ',');
            // Integers are quoted in arrays but not in objects: [5] becomes ["5"], while {"a":5}
            // stays as it is.
            element.isInteger() ? writeText(std::to_string(element.integer())) : write(element);
        }
        // A separator that is still '[' shows that no element was written, even if the array had
        // some that were skipped.
        json_ += separator == '[' ? "null" : "]";
    }

    std::string json_;
};

}  // namespace

std::optional<std::string> JsonParser::stringFromInfo(const Dictionary& dictionary) {
    return Writer().document(dictionary);
}

std::optional<std::string> JsonParser::stringFromArray(const Array& array) {
    return Writer().document(array);
}

}  // namespace lagoon
