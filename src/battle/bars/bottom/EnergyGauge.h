#pragma once

#include "foundation/Prelude.h"

namespace lagoon {

/// The energy on the bottom bar: a bar, a light for each full quarter, and a puff that shows which super
/// weapon a quarter has just paid for. It lies over the bar's picture, and has that size.
class EnergyGauge : public Node {
public:
    explicit EnergyGauge(Size barSize);

    float energy() const { return energy_; }
    /// The number of full quarters.
    int level() const;
    /// The bar when it is full, in the gauge's own space.
    Rect fullRect() const;

    /// With `flare` the bar also glitters for a while.
    void setEnergy(float energy, bool animated, bool flare);

private:
    void playFlare();
    void announceLevel(int level);

    Ref<Sprite> fill_;
    Ref<Sprite> light_;
    Ref<Sprite> flare_;
    float energy_ = 0;
};

}  // namespace lagoon
