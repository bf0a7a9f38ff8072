#pragma once

#include <string_view>

#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrames.h"

namespace engine {

/// The contents of a particle file. Each particle differs from a number by up to its spread, either way.
struct ParticleStyle {
    Ref<const SpriteFrame> picture;
    int maxParticles = 0;
    /// How long particles are sent out; negative for ever.
    float duration = 0;
    /// Particles a second; 0 stands for maxParticles / life.
    float emissionRate = 0;
    float life = 0, lifeSpread = 0;
    /// Degrees anticlockwise from the x axis.
    float angle = 0, angleSpread = 0;
    float speed = 0, speedSpread = 0;
    float gravityX = 0, gravityY = 0;
    float radialAcceleration = 0, tangentialAcceleration = 0;
    /// Of the place of birth.
    float spreadX = 0, spreadY = 0;
    float startSize = 0, startSizeSpread = 0, endSize = 0;
    float startSpin = 0, startSpinSpread = 0, endSpin = 0, endSpinSpread = 0;
    Tint startColor, endColor;
    bool additive = false;

    /// A file is read once.
    static ParticleStyle load(std::string_view file);
};

}  // namespace engine
