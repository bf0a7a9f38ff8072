#pragma once

#include "foundation/Prelude.h"

namespace lagoon {

/// One map in the chooser: a porthole onto it with some of its fish, its title and, until it is bought, a
/// chain and a padlock. It is anchored at its centre.
class MapCard : public Node {
public:
    static constexpr std::string_view kPortholePicture = "turntable_bg.png";
    static constexpr float kPortholeScale = 0.7f;

    MapCard(int map, MenuItem::Handler onTap);

    /// Shakes the padlock off, if there is one.
    void unlock();

private:
    void addFish(int map);
    void addLock();
    void addInUseSparkle();

    Ref<Sprite> chain_;
    Ref<Sprite> padlock_;
};

}  // namespace lagoon
