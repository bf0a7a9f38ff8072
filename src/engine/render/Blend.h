#pragma once

#include <cstdint>

namespace engine {

/// How what is drawn is mixed with what is there. All colours are premultiplied by their alpha.
struct Blend {
    enum class Factor : std::uint8_t {
        Zero,
        One,
        SourceAlpha,
        OneMinusSourceAlpha,
        DestinationAlpha,
        OneMinusDestinationAlpha,
        DestinationColor,
    };

    Factor source = Factor::One;
    Factor destination = Factor::OneMinusSourceAlpha;

    bool operator==(const Blend&) const = default;
};

constexpr Blend kAdditiveBlend{Blend::Factor::One, Blend::Factor::One};

}  // namespace engine
