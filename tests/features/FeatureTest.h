#pragma once

#include <gmock/gmock.h>

#include "data/DataManager.h"
#include "foundation/helper/GameHelper.h"
#include "support/GameTest.h"

namespace lagoon {

/// A test of a feature, with the few steps that most of them need.
class FeatureTest : public GameTest {
protected:
    static DataManager& data() { return DataManager::sharedManager(); }
    static std::string text(std::string_view key) { return GameHelper::getStringByKey(key); }

    /// A new player's data, without any scene.
    void newPlayer() {
        driver();
        data().intializeData("0");
    }

    /// A battle in which the player has only the starting purse: 200 coins and 10 diamonds.
    void plainBattle() {
        battle();
        data().user.setCoins(DataClassUser::kStartingCoins);
        data().user.setDiamonds(DataClassUser::kStartingDiamonds);
    }

    /// Reads the save file back as it is on the disk, as after the process was killed.
    static void reloadFromDisk() { data().intializeData("0"); }

    /// Puts a layer over everything on the screen.
    template <class T>
    Ref<T> present(Ref<T> layer) {
        Director::shared().runningScene()->addChild(layer, 1);
        driver().wait(0.5f);
        return layer;
    }

    /// The number of times that a notification has been posted since this was called.
    const int& countPosts(std::string_view name) {
        int& count = posts_[std::string(name)];
        listener_.observe(name, [&count] { ++count; });
        return count;
    }

private:
    std::map<std::string, int> posts_;
    Owner listener_;
};

}  // namespace lagoon
