#include <gmock/gmock.h>

#include "data/storage/Cipher.h"

namespace lagoon {
namespace {

constexpr std::string_view kKey = "4D07A3C15E9F28B6D0E1A47C3958BF2A";

TEST(Cipher, MatchesTheKnownAnswer) {
    constexpr std::string_view kPlain = R"({"data":{"newWeapon":[]}})";
    EXPECT_EQ(cipher::encrypt(kKey, kPlain), "lDcus22ysR3DbXdXchwqXfbvZ2HMM6pfKqCVmK3tyrc=\n");
    EXPECT_EQ(cipher::decrypt(kKey.substr(0, 24), "lDcus22ysR3DbXdX\nchwqXfbvZ2HMM6pfKqCVmK3tyrc="), kPlain);
}

TEST(Cipher, WritesLinesOf72AtEveryLength) {
    for (std::size_t length = 1; length < 240; ++length) {
        const std::string plain(length, static_cast<char>(length));
        const std::string text = cipher::encrypt(kKey, plain).value();
        EXPECT_THAT(text, testing::MatchesRegex("([A-Za-z0-9+/]{72}\n)*[A-Za-z0-9+/=]{4,72}\n")) << length;
        EXPECT_EQ(cipher::decrypt(kKey, text), plain);
    }
}

TEST(Cipher, AnswersNoneForWhatItCannotWorkWith) {
    const std::string text = cipher::encrypt(kKey, "a text of some length").value();
    EXPECT_FALSE(cipher::encrypt(kKey, ""));
    EXPECT_FALSE(cipher::encrypt("a short key", "text"));
    EXPECT_FALSE(cipher::decrypt("", text));
    EXPECT_FALSE(cipher::decrypt("another key of full length", text));
    EXPECT_FALSE(cipher::decrypt(kKey, text.substr(0, text.size() - 6)));
    EXPECT_FALSE(cipher::decrypt(kKey, "?!"));
}

}  // namespace
}  // namespace lagoon
