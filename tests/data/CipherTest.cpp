/*
 * Holds the cipher to a fixed answer, to a round trip at many lengths and to refusing input it
 * cannot handle. RepeatEncryptor, which keeps state between calls, is compared with the plain
 * encrypt() after each change, so any part it reuses wrongly shows up as a difference.
 */
#include <random>

#include <gmock/gmock.h>

#include "data/storage/Cipher.h"

namespace lagoon {
namespace {

constexpr std::string_view kKey = "4D07A3C15E9F28B6D0E1A47C3958BF2A";

TEST(Cipher, MatchesTheKnownAnswer) {
    constexpr std::string_view kPlain = R"({"data":{"newWeapon":[]}})";
    EXPECT_EQ(cipher::encrypt(kKey, kPlain), "lDcus22ysR3DbXdXchwqXfbvZ2HMM6pfKqCVmK3tyrc=\n");
    // The first 24 characters of the key are enough to read the text, and line breaks may stand
    // elsewhere or be missing at the end.
    EXPECT_EQ(cipher::decrypt(kKey.substr(0, 24), "lDcus22ysR3DbXdX\nchwqXfbvZ2HMM6pfKqCVmK3tyrc="), kPlain);
}

TEST(Cipher, WritesLinesOf72AtEveryLength) {
    for (std::size_t length = 1; length < 240; ++length) {
        // The fill byte equals the length, so short texts consist of small byte values that could
        // be mistaken for padding.
        const std::string plain(length, static_cast<char>(length));
        const std::string text = cipher::encrypt(kKey, plain).value();
        EXPECT_THAT(text, testing::MatchesRegex("([A-Za-z0-9+/]{72}\n)*[A-Za-z0-9+/=]{4,72}\n")) << length;
        EXPECT_EQ(cipher::decrypt(kKey, text), plain);
    }
}

TEST(Cipher, RepeatedEncryptionGivesTheSameTextWhateverChanged) {
    cipher::RepeatEncryptor encryptor;
    std::mt19937 random(1);
    std::string text = "x";
    for (int round = 0; round < 1000; ++round) {
        // The text keeps a start of any length; the new end may be empty, or look like padding.
        text.resize(1 + random() % text.size());
        text.append(random() % 3 * (random() % 20), static_cast<char>(random() % 9));
        // The key changes every 100 rounds, so an answer kept from the former key must not be
        // reused.
        const std::string_view key = round / 100 % 2 == 0 ? kKey : kKey.substr(1);
        ASSERT_EQ(encryptor.encrypt(key, text), cipher::encrypt(key, text)) << round;
    }
    // Long texts that change anywhere, so that whole lines of the last answer are kept or replaced.
    text = std::string(10'000, 'a');
    for (int round = 0; round < 300; ++round) {
        const std::size_t at = random() % text.size();
        text.replace(at, random() % 200, std::string(random() % 200, static_cast<char>('b' + round % 20)));
        // An empty text would make the next round divide by a size of zero when it picks a place.
        if (text.empty()) text = "c";
        ASSERT_EQ(encryptor.encrypt(kKey, text), cipher::encrypt(kKey, text)) << round;
    }
}

TEST(Cipher, AnswersNoneForWhatItCannotWorkWith) {
    // The failures are an empty text, a short key, an empty key, a wrong key, a text cut short and
    // characters outside the alphabet.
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
