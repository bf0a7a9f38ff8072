#pragma once

#include <functional>
#include <vector>

#include "foundation/Prelude.h"
#include "foundation/codes/SuperWeaponType.h"

namespace lagoon {

/// The four bubbles that rise over the energy bar, one for each super weapon. A weapon that cannot be used is
/// grey, but still reports its taps. The menu belongs at the origin of the bar's picture.
class SuperWeaponMenu : public Menu {
public:
    struct Handlers {
        std::function<bool(SuperWeaponType)> isUsable;
        std::function<void(SuperWeaponType)> choose;
    };

    /// The items stand `lift` points higher than their places on a bar of this size.
    SuperWeaponMenu(Size barSize, float lift, Handlers handlers);

    bool isOpen() const { return !entries_.empty(); }
    /// Whether its items are still bouncing in.
    bool isOpening() const { return isScheduled(kOpeningTimer); }
    Vec2 itemPosition(SuperWeaponType type) const;

    /// Builds the items anew.
    void open();
    void close();
    /// Asks again which weapons are usable.
    void refresh();
    /// Hangs a padlock on an item of the open menu, and answers it.
    Ref<Sprite> addLock(SuperWeaponType type);

private:
    static constexpr std::string_view kOpeningTimer = "opening";

    struct Entry {
        SuperWeaponType type;
        Ref<MenuItem> item;
        Ref<Sprite> bubble;
        Ref<Sprite> icon;
        std::vector<Ref<Sprite>> stars;  // one for each quarter of energy that it costs
    };

    Entry createEntry(SuperWeaponType type);

    Size barSize_;
    float lift_;
    Handlers handlers_;
    std::vector<Entry> entries_;
};

}  // namespace lagoon
