/*
 * Walks every entry of every activity in the game's own gift data and looks up each item's name
 * and icon, once in English and once in Chinese. The language is set before plainBattle() starts
 * the game, so the data is read in that language.
 */
#include "data/gifts/GiftItem.h"
#include "economy/props/PropController.h"
#include "features/FeatureTest.h"
#include "features/rewards/ActivityInfo.h"

namespace lagoon {
namespace {

// The pages name and picture each gift from the item catalogue, and the level deals have no other picture.
class ShippedGifts : public FeatureTest, public testing::WithParamInterface<Language> {};

TEST_P(ShippedGifts, EveryActivityGiftHasACatalogueNameAndIcon) {
    options.language = GetParam();
    plainBattle();
    int items = 0;
    for (const ActivityType type : kActivities) {
        const ActivityInfo info(data().runActivity.getActivityInfo(type));
        for (const ActivityEntry& entry : info.entries()) {
            for (const GiftItem& item : giftItems(entry.content())) {
                SCOPED_TRACE(
                    formatText("%s %s: %s %d", activityName(type), entry.subType(), item.kind, item.code));
                // Cards keep their name under another property than the other kinds do.
                const std::string name = PropController::getPropProperty(
                    item.kind, item.code, item.kind == "card" ? "cardName" : "propName", false);
                EXPECT_FALSE(name.empty());
                EXPECT_TRUE(SpriteFrames::find(PropController::getPropIcon(item.kind, item.code)));
                ++items;
            }
        }
    }
    // Without this, data that yields no entries would pass with nothing checked.
    EXPECT_GT(items, 40);
}

// The lambda gives the two runs readable suffixes, "en" and "zh".
INSTANTIATE_TEST_SUITE_P(, ShippedGifts, testing::Values(Language::English, Language::Chinese),
                         [](const auto& language) {
                             return std::string(language.param == Language::Chinese ? "zh" : "en");
                         });

}  // namespace
}  // namespace lagoon
