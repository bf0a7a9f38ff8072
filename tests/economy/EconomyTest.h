#pragma once

#include <gmock/gmock.h>

#include "data/DataManager.h"
#include "economy/props/PropController.h"
#include "foundation/codes/Notifications.h"
#include "foundation/helper/GameHelper.h"
#include "foundation/popups/GameSubLayerManager.h"
#include "foundation/text/ValueText.h"
#include "platform/Analytics.h"
#include "support/GameTest.h"

namespace lagoon {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class EconomyTest : public GameTest {
protected:
    static DataManager& data() { return DataManager::sharedManager(); }
    static PropController& props() { return PropController::sharedController(); }
    static int stockOf(int code) { return data().prop.countForDeactivatedProp(code); }
    static std::string text(std::string_view key) { return GameHelper::getStringByKey(key); }

    /// A new player's data, without a battle.
    void loadPlayer() {
        emptyStage();
        data().intializeData("0");
    }

    /// What is posted under this name from now on.
    std::vector<Value>& listenTo(std::string_view name) {
        std::vector<Value>& posts = posts_[std::string(name)];
        listener_.observe(name, [&posts](const Value& object) { posts.push_back(object); });
        return posts;
    }

    std::vector<std::string>& listenToAnalytics() {
        platform::Analytics::setListener([this](const std::string& line) { records_.push_back(line); });
        return records_;
    }

    /// Opens a pop-up over the battle, and waits until it has slid in.
    void open(GameSubLayerTag tag, const Dictionary& info = Dictionary::none()) {
        GameSubLayerManager::sharedManager().pushSubLayer(tag, info, true);
        driver().wait(0.5f);
    }

    /// Taps something, and waits for what that sets off.
    void press(std::string_view name) {
        driver().tap(name);
        driver().wait(0.5f);
    }

private:
    std::map<std::string, std::vector<Value>> posts_;
    std::vector<std::string> records_;
    Owner listener_;
};

}  // namespace lagoon
