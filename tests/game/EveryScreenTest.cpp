#include <algorithm>

#include "drive/Registry.h"
#include "support/GameTest.h"

namespace lagoon {
namespace {

using Visit = std::tuple<std::string, Language>;

class EveryScreen : public GameTest, public testing::WithParamInterface<Visit> {};

std::vector<std::string> screenNames() {
    std::vector<std::string> names;
    for (const auto& [name, screen] : Screens::all()) names.push_back(name);
    return names;
}

// The two languages differ in their assets, which is no concern of the sanitizers.
std::vector<Language> languages() {
#ifdef __SANITIZE_ADDRESS__
    return {Language::English};
#else
    return {Language::English, Language::Chinese};
#endif
}

std::string nameOf(const testing::TestParamInfo<Visit>& visit) {
    auto [name, language] = visit.param;
    std::ranges::replace(name, '-', '_');
    return name + (language == Language::Chinese ? "_zh" : "_en");
}

// The fixture fails the test for each picture, sound or text that is missing, and for each failed check.
TEST_P(EveryScreen, OpensWithNothingMissing) {
    const auto& [name, language] = GetParam();
    options.language = language;
    driver().showScreen(name);
    driver().wait(1);
    EXPECT_GT(driver().probe("draw_calls"), 0);
}

INSTANTIATE_TEST_SUITE_P(, EveryScreen,
                         testing::Combine(testing::ValuesIn(screenNames()), testing::ValuesIn(languages())),
                         nameOf);

}  // namespace
}  // namespace lagoon
