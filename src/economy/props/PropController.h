#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "economy/props/ItemCode.h"
#include "economy/props/PropModel.h"
#include "economy/props/PropRules.h"
#include "engine/core/Ref.h"

namespace lagoon {

/// Owns what props and baits do inside a battle. It loads them, refuses those that conflict, counts them
/// down and keeps them in the game data, so that a restarted game resumes them. The battle hears of all this
/// through notifications.
///
/// A prop goes from loaded to enabled (`activateLoadedProp`) to ended (`unload`). A number that is no prop
/// kind is ignored by every operation, since the battle passes weapon codes down the same paths.
class PropController {
public:
    static PropController& sharedController();

    // Loading and ending

    /// Loads `count` props, each worth the kind's amount. False when a conflict refused them.
    bool load(PropType type, int count, bool isCard) { return loadOneProp(type, count, isCard, false); }
    /// When `resuming`, only announces what is already loaded.
    bool loadOneProp(PropType type, int count, bool isCard, bool resuming);
    /// Ends a prop. Does not save.
    void unload(PropType type);
    void activateLoadedProp();
    void deactivateProp(PropType type);

    /// Takes one shot and answers how many are left. Ends a prop that is spent, timed or not enabled.
    int decreasePropCount(PropType type);
    /// Takes the prop bar's remaining seconds. Ends an enabled prop that has none left or counts shots.
    void decreasePropTimer(PropType type, int secondsLeft);

    /// Dropping empties a prop without telling the battle.
    void dropProp(PropType type);
    void dropSword() { dropProp(PropType::Sword); }
    void dropTimePause() { dropProp(PropType::Pause); }
    void dropAllProp();

    // What is in use

    /// The kinds with something left, enabled or not.
    PropMask propInUse() const;
    bool isUsingProp(PropType type) const { return (propInUse() & maskOf(type)) != 0; }
    bool isPropEnabled(PropType type) const;
    bool hasCannonPropInUse() const { return isAnyInUse(isCannonProp); }
    bool isKindsOfUsingPropFull() const;
    /// The kinds that could be loaded now.
    PropMask availableProp() const;
    /// The text that explains a conflict with the kinds in use; none when there is no conflict.
    std::optional<std::string> propMutexCheck(PropType type, bool isCard) const;
    static std::optional<std::string> propMutexCheck(PropType type, bool isCard, PropMask inUse);

    // Potions, in the order of loading

    void reorderPotionColor(PropType type, bool add);
    int colorOfLastUsingPotion() const;
    void resetPotionColorData() { potionOrder_.clear(); }

    // Saving and restoring

    void savePropData() const { saveLoadedPropInfo(loadedProps_); }
    static void saveLoadedPropInfo(const std::vector<PropModel>& models);
    /// Replaces the models by the saved ones, all disabled, and answers them: kind k at index k.
    const std::vector<PropModel>& getLoadedPropInfo();
    const std::vector<PropModel>& loadPropData() { return getLoadedPropInfo(); }
    /// Restores the saved props, announces them again and enables them.
    void resumeLoadedProp();
    /// Set the props aside, and bring them back.
    void saveLoadedPropToCache();
    void resumeLoadedPropFromCache();

    // Baits wait here until the battle casts them

    void loadBait(int bait, int amount, bool isCard);
    /// Hands over the loaded baits in code order and forgets them. Empty when there are none.
    std::vector<ItemCount> activateLoadedBait();
    bool canLoadBait(int bait) const;
    int kindsOfLoadedBait() const;
    bool isKindsOfUsingBaitFull() const;
    /// Masks of baits: bit 0 stands for the first bait code.
    unsigned baitInUse() const;
    unsigned availableBait() const;
    void setupBaitData() { loadedBaits_.fill(0); }

    // What the player has picked in the bag, in the order of picking

    void addPropInQueue(int code, int count);
    void removePropInQueue(int code, int count);
    const std::vector<ItemCount>& getPropInQueue() const { return propInQueue_; }
    PropMask getPropFlagInQueue() const;
    /// The special props are the energy items.
    void addSpecialPropInQueue(int code, int count);
    void removeSpecialPropInQueue(int code, int count);
    const std::vector<ItemCount>& getSpecialPropInQueue() const { return specialPropInQueue_; }
    void addBaitInQueue(int code, int count);
    void removeBaitInQueue(int code, int count);
    const std::vector<ItemCount>& getBaitInQueue() const { return baitInQueue_; }
    void resetQueue();

    // Texts and picture names from the item catalogue; empty when it has none. A few props have a second
    // wording, the variant.

    static std::string getPropProperty(std::string_view group, int code, std::string_view name, bool variant);
    static std::string getPropName(std::string_view group, int code, bool variant = false);
    static std::string getPropDescription(std::string_view group, int code, bool variant = false);
    static std::string getPropSmallIcon(std::string_view group, int code);
    static std::string getPropIcon(std::string_view group, int code);

    /// Reports the load of a prop or bait to the analytics service.
    static void mobEvent(int code, int amount, bool isCard);

    // Whom a prop affects in a match

    void setImmediatePropsUse(PropType type, bool immediate);
    bool getImmediatePropsUse(PropType type) const { return (immediateUse_ & maskOf(type)) != 0; }
    bool isPropForSelf(PropType type) const;

private:
    friend class engine::Immortal<PropController>;
    PropController();

    PropModel* findModel(PropType type);
    void stock(PropModel& model, int count, bool isCard);
    void announce(const PropModel& model, bool isCard);
    void giveCannonBack(PropType ended);
    bool isAnyInUse(bool (*kinds)(PropType)) const;

    std::vector<PropModel> loadedProps_;
    std::vector<PropType> potionOrder_;
    std::array<int, item::kBaitKinds> loadedBaits_{};
    std::vector<ItemCount> propInQueue_;
    std::vector<ItemCount> specialPropInQueue_;
    std::vector<ItemCount> baitInQueue_;
    PropMask immediateUse_ = 0;
};

}  // namespace lagoon
