/*
 * Puts a new visitor on an empty stage before each test and offers helpers to reload the data,
 * collect notifications and read the screen.
 */
#include "support/PlayerTest.h"

#include "foundation/helper/GameHelper.h"
#include "foundation/text/JsonParser.h"

namespace lagoon {

void PlayerTest::SetUp() {
    emptyStage();
    identity.setFetionUserID(FetionController::kVisitorUserID);
    identity.setVisitorLogin(true);
    data.intializeData(identity.getFetionUserID());
}

void PlayerTest::restart(const std::function<void()>& meanwhile) {
    data.deleteDataManager();
    if (meanwhile) meanwhile();
    data.intializeData(identity.getFetionUserID());
}

const std::vector<Value>& PlayerTest::watch(std::string_view notification) {
    // The map does not move its entries when others are added, so the answered reference stays
    // good. It keeps only a view of the name, whose text must live on.
    std::vector<Value>& posted = posted_[notification];
    watcher_.observe(notification, [&posted](const Value& object) { posted.push_back(object); });
    return posted;
}

bool PlayerTest::shows(std::string_view key) {
    driver().wait(0.4f);
    return driver().sees(GameHelper::getStringByKey(key));
}

Dictionary json(std::string_view text) {
    const Dictionary parsed = JsonParser::infoFromString(text);
    EXPECT_TRUE(parsed) << text;
    return parsed;
}

}  // namespace lagoon
