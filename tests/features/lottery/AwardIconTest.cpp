#include "engine/ui/CharMapLabel.h"
#include "features/FeatureTest.h"
#include "features/lottery/AwardIcon.h"
#include "features/lottery/RewardItem.h"

namespace lagoon {
namespace {

struct Amount {
    Language language;
    int count;
    std::string_view digits;
};

class AwardIconTest : public FeatureTest, public testing::WithParamInterface<Amount> {};

// The digits of the amount; the unit after them, if any, is a picture.
std::string digitsOf(const Node& node) {
    if (const auto* label = dynamic_cast<const CharMapLabel*>(&node)) return label->text();
    for (const Ref<Node>& child : node.children()) {
        if (std::string digits = digitsOf(*child); !digits.empty()) return digits;
    }
    return {};
}

// Chinese counts large sums in ten thousands (万); an English reader expects thousands (K).
TEST_P(AwardIconTest, WritesLargeSumsInTheUnitOfTheLanguage) {
    const auto [language, count, digits] = GetParam();
    options.language = language;
    battle();  // which keeps the pictures of prizes
    EXPECT_EQ(digitsOf(*generateAwardIcon(prize::kCoins, count)), digits);
}

INSTANTIATE_TEST_SUITE_P(
    Amounts, AwardIconTest,
    testing::Values(Amount{Language::English, 9999, "9999"}, Amount{Language::English, 45000, "45"},
                    Amount{Language::English, 12345, "12.3"}, Amount{Language::English, 150000, "150"},
                    Amount{Language::Chinese, 9999, "9999"}, Amount{Language::Chinese, 45000, "4.5"},
                    Amount{Language::Chinese, 150000, "15"}));

}  // namespace
}  // namespace lagoon
