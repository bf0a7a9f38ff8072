/*
 * Reads particle styles from property lists and keeps them by file name, so that later loads
 * return a copy without reading again. A table maps keys to the float members, while the count,
 * picture, colours and blending flag are converted one by one. A missing file is reported and
 * gives a default style, which is not kept, so the next load tries again.
 */
#include "engine/scene/ParticleStyle.h"

#include <charconv>

#include "engine/core/Log.h"
#include "engine/core/NameMap.h"
#include "engine/io/PropertyList.h"

namespace engine {
namespace {

constexpr int kMostParticles = 2000;

// A new float property needs only a row here, with the key spelt as in the file; other types are
// read in styleFrom.
constexpr std::pair<std::string_view, float ParticleStyle::*> kNumbers[] = {
    {"duration", &ParticleStyle::duration},
    {"emissionRate", &ParticleStyle::emissionRate},
    {"life", &ParticleStyle::life},
    {"lifeSpread", &ParticleStyle::lifeSpread},
    {"angle", &ParticleStyle::angle},
    {"angleSpread", &ParticleStyle::angleSpread},
    {"speed", &ParticleStyle::speed},
    {"speedSpread", &ParticleStyle::speedSpread},
    {"gravityX", &ParticleStyle::gravityX},
    {"gravityY", &ParticleStyle::gravityY},
    {"radialAcceleration", &ParticleStyle::radialAcceleration},
    {"tangentialAcceleration", &ParticleStyle::tangentialAcceleration},
    {"spreadX", &ParticleStyle::spreadX},
    {"spreadY", &ParticleStyle::spreadY},
    {"startSize", &ParticleStyle::startSize},
    {"startSizeSpread", &ParticleStyle::startSizeSpread},
    {"endSize", &ParticleStyle::endSize},
    {"startSpin", &ParticleStyle::startSpin},
    {"startSpinSpread", &ParticleStyle::startSpinSpread},
    {"endSpin", &ParticleStyle::endSpin},
    {"endSpinSpread", &ParticleStyle::endSpinSpread},
};

// "#rrggbbaa"; anything else is white.
Tint parseTint(const std::string& text) {
    // All bits set is opaque white, and stays so when the length is wrong or no digits follow the
    // first character.
    std::uint32_t bits = 0xffffffff;
    if (text.size() == 9) std::from_chars(text.data() + 1, text.data() + text.size(), bits, 16);
    // For "#ff800040" the shifts 24, 16, 8 and 0 give red 255, green 128, blue 0 and opacity 64.
    const auto channel = [bits](int shift) { return static_cast<int>(bits >> shift & 0xff); };
    return Tint::of({channel(24), channel(16), channel(8)}, channel(0));
}

ParticleStyle styleFrom(const Dictionary& file) {
    ParticleStyle style;
    for (const auto& [key, member] : kNumbers) style.*member = static_cast<float>(file[key].real());
    // Clamped while still a double, because converting one that an int cannot hold is undefined.
    // 5000 becomes 2000, and -3 becomes 0.
    style.maxParticles = static_cast<int>(std::clamp<double>(file["maxParticles"].real(), 0, kMostParticles));
    style.picture = SpriteFrames::get(file["picture"].text());
    style.startColor = parseTint(file["startColor"].text());
    style.endColor = parseTint(file["endColor"].text());
    style.additive = file["additive"].boolean();
    return style;
}

}  // namespace

ParticleStyle ParticleStyle::load(std::string_view file) {
    static Immortal<NameMap<ParticleStyle>> styles;
    if (const auto found = styles->find(file); found != styles->end()) return found->second;

    const Dictionary contents = PropertyList::load(file);
    if (!contents) {
        reportMissing("particle file", file);
        return {};
    }
    ParticleStyle style = styleFrom(contents);
    // Without its picture it is read again next time, when the sheet may be there.
    if (style.picture) styles->emplace(file, style);
    return style;
}

}  // namespace engine
