/*
 * Creates particle effects that remove themselves when finished, optionally fitted to a picture's
 * size.
 */
#include "battle/cannon/Bursts.h"

#include "foundation/helper/NodeShorthands.h"

namespace lagoon {

Ref<ParticleSystem> createBurst(std::string_view file, float scale) {
    auto burst = ParticleSystemWithFile(file);
    burst->setScale(scale);
    burst->setRemovesItself(true);
    return burst;
}

Ref<ParticleSystem> createBurstAcross(const Node& picture, std::string_view file, float scale) {
    constexpr float kRim = 5;
    auto burst = createBurst(file, scale);
    // A picture 130 wide at speed 120 gives (65 - 5) / 120 = 0.5 seconds. Without speed, the
    // file's own life stays.
    if (burst->style.speed > 0) burst->style.life = (picture.width() / 2 - kRim) / burst->style.speed;
    return burst;
}

}  // namespace lagoon
