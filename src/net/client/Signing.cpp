/*
 * Signs the queries of requests and works out the signatures of replies. For a request, signURL
 * adds the time and sortRequestStr brings the pairs into a canonical order; for a reply, signInfo
 * builds the same kind of text from a dictionary, going down into nested members. Both paths end
 * in computeSignature, which signs the root URL and the text with HMAC-SHA1. The user key can be
 * part of the signing key, so signatures made with it depend on the current account.
 */
#include "net/client/Signing.h"

#include <set>

#include <cryptopp/hmac.h>
#include <cryptopp/sha.h>

#include "data/DataManager.h"
#include "engine/net/Http.h"
#include "foundation/device/UMengParameterLoader.h"
#include "foundation/text/UtilString.h"
#include "net/HttpManager.h"
#include "platform/Settings.h"

namespace lagoon {
namespace {

std::string hmacSha1(std::string_view key, std::string_view message) {
    using CryptoPP::byte;
    CryptoPP::HMAC<CryptoPP::SHA1> hmac(reinterpret_cast<const byte*>(key.data()), key.size());
    std::string digest(hmac.DigestSize(), '\0');
    hmac.CalculateDigest(reinterpret_cast<byte*>(digest.data()),
                         reinterpret_cast<const byte*>(message.data()), message.size());
    return digest;
}

/// What stands for a member of a reply in the reply's signature.
std::optional<std::string> signedForm(const Value& member, bool useUserKey) {
    if (member.isDictionary()) return HttpManager::signInfo(member.dictionary(), useUserKey);
    if (member.isArray()) return HttpManager::signArray(member.array(), useUserKey);
    return member.isText() ? std::optional(member.text()) : std::nullopt;
}

}  // namespace

// With '=' as separator, "=a=b=" gives "a" and "b=". Two separators in a row leave an empty piece
// between them.
std::vector<std::string> splitString(std::string_view text, char separator) {
    if (text.size() < 2) return {};
    std::vector<std::string> pieces(1);
    for (std::size_t index = text.front() == separator ? 1 : 0; index < text.size(); ++index) {
        if (text[index] == separator && index + 1 < text.size()) {
            pieces.emplace_back();
        } else {
            pieces.back() += text[index];
        }
    }
    return pieces;
}

std::string HttpManager::rootUrl() { return UMengParameterLoader::load("KvGiftCodeUrl"); }

std::string HttpManager::signURL(Text script, Text query, bool useUserKey) {
    // The time is added before signing, so the signature covers it. The signature itself goes on
    // last and is not covered.
    const std::string timed = formatText("%s&timestamp=%ld", query, Clock::now());
    const std::string signature = computeRequestSignature(script, timed, useUserKey).value_or("");
    return formatText("%s%s?%s&fh_signature=%s", rootUrl(), script, timed, signature);
}

std::optional<std::string> HttpManager::computeRequestSignature(Text script, Text queryWithTime,
                                                                bool useUserKey) {
    const std::optional<std::string> canonical = sortRequestStr(queryWithTime);
    if (script.empty() || !canonical) return std::nullopt;
    return computeSignature(*canonical, useUserKey);
}

std::optional<std::string> HttpManager::sortRequestStr(Text query) {
    if (query.empty()) return std::nullopt;
    // A key that comes twice is written twice, both times with its last value.
    std::multiset<std::string> keys;
    std::map<std::string, std::string> values;
    // "b=2&a=1&b=3" becomes "&a=1&b=3&b=3". A piece without '=' gets an empty value, and whatever
    // follows a second '=' is dropped, so "a=1=2" counts as a=1. Pieces of fewer than two
    // characters are skipped.
    for (const std::string& piece : splitString(query, '&')) {
        const std::vector<std::string> parts = splitString(piece, '=');
        if (parts.empty()) continue;
        keys.insert(parts[0]);
        values[parts[0]] = parts.size() > 1 ? parts[1] : "";
    }
    std::string canonical;
    for (const std::string& key : keys) canonical += "&" + key + "=" + values[key];
    return canonical;
}

std::string HttpManager::computeSignature(Text canonical, bool useUserKey) {
    const std::string userKey = useUserKey ? DataManager::sharedManager().getUserKey() : "";
    // The '&' stays even when no user key is used, so the key is then the secret followed by '&'.
    const std::string key = formatText("%s&%s", platform::Settings::current().applicationSecret, userKey);
    // The digest is raw bytes, and base64 may contain '+', '/' and '=', which have meanings of
    // their own in a URL; hence the second encoding.
    return Http::percentEncode(UtilString::base64Encode(hmacSha1(key, rootUrl() + std::string(canonical))));
}

std::optional<std::string> HttpManager::computeResponseSignature(Text reply, bool useUserKey) {
    const Dictionary data = ServerReply(reply).data();
    if (!data) return std::nullopt;
    // The signature cannot be part of the text it signs.
    data.remove("fh_signature");
    return signInfo(data, useUserKey);
}

std::string HttpManager::signInfo(const Dictionary& info, bool useUserKey) {
    std::vector<std::string> keys = info.keys();
    std::ranges::sort(keys);
    std::string canonical;
    for (const std::string& key : keys) {
        // A nested dictionary or array counts by its own signature. A member with no signed form,
        // such as an empty array, is left out together with its key.
        if (const std::optional<std::string> form = signedForm(info[key], useUserKey))
            canonical += "&" + key + "=" + *form;
    }
    return computeSignature(canonical, useUserKey);
}

std::optional<std::string> HttpManager::signArray(const Array& array, bool useUserKey) {
    if (array.empty()) return std::nullopt;
    Dictionary byPosition;
    // The positions become keys and are then sorted as text, so in an array of eleven, element 10
    // comes before element 2.
    for (int index = 0; index < array.size(); ++index) byPosition.set(index, array[index]);
    return signInfo(byPosition, useUserKey);
}

bool HttpManager::isSignatureLegal(Text reply, bool /*unused*/) { return ServerReply(reply).isLegal(); }

}  // namespace lagoon
