#pragma once

#include <gmock/gmock.h>

#include "data/DataManager.h"
#include "data/identity/FetionController.h"
#include "support/GameTest.h"

namespace lagoon {

/// A new visitor's data, loaded, on an empty stage. The save ticks are not running.
class PlayerTest : public GameTest {
protected:
    void SetUp() override;

    /// Saves, and loads again from the disk. `meanwhile` may tamper with the files.
    void restart(const std::function<void()>& meanwhile = {});
    /// From now on, what is posted under this name is kept in the answered list.
    const std::vector<Value>& watch(std::string_view notification);
    /// Whether the text of a string key is on the screen, once a message has had time to appear.
    bool shows(std::string_view key);

    DataManager& data = DataManager::sharedManager();
    FetionController& identity = FetionController::getInstance();

private:
    std::map<std::string_view, std::vector<Value>> posted_;
    Owner watcher_;
};

/// A dictionary from JSON text.
Dictionary json(std::string_view text);

}  // namespace lagoon
