/*
 * Simulates and draws a cloud of particles. Entering the stage schedules a timer that calls
 * `step`, which sends out new particles through `emit` and then moves, ages and removes those that
 * are out; `draw` only reads them. `emit` stores where the system stood and `draw` asks
 * `currentOrigin` again, so the difference is how far the system has moved since the birth.
 */
#include "engine/scene/ParticleSystem.h"

#include <algorithm>
#include <random>

namespace engine {
namespace {

constexpr std::string_view kStepTimer = "particles";

// A value that differs from `middle` by up to `spread`, either way.
float scatter(float middle, float spread) {
    // One generator with the default seed serves all systems, so its sequence is the same in every
    // run of the program.
    static std::minstd_rand generator;
    // The generator gives 1 to max, which is scaled to between 0 and 2 and moved down by 1. A
    // middle of 10 and a spread of 2 so give 8 to 12.
    return middle + spread * (static_cast<float>(generator()) * (2.0f / std::minstd_rand::max()) - 1);
}

Vec2 directionOf(float degrees) { return {std::cos(toRadians(degrees)), std::sin(toRadians(degrees))}; }

float mix(float from, float to, float progress) { return from + (to - from) * progress; }

Tint mix(const Tint& from, const Tint& to, float progress) {
    return {mix(from.red, to.red, progress), mix(from.green, to.green, progress),
            mix(from.blue, to.blue, progress), mix(from.alpha, to.alpha, progress)};
}

}  // namespace

ParticleSystem::ParticleSystem(std::string_view file) : style(ParticleStyle::load(file)) {
    particles_.reserve(static_cast<std::size_t>(style.maxParticles));
}

void ParticleSystem::restart() {
    particles_.clear();
    elapsed_ = 0;
    emitting_ = true;
}

void ParticleSystem::onEnter() {
    schedule(kStepTimer, 0, [this](float seconds) { step(seconds); });
}

void ParticleSystem::onExit() { unschedule(kStepTimer); }

// Grouped gives the same zero at birth and at drawing, so nothing is left behind and the particles
// move with the system.
Vec2 ParticleSystem::currentOrigin() const {
    if (positions_ == Positions::Free) return toWorld({});
    return positions_ == Positions::Relative ? position() : Vec2{};
}

void ParticleSystem::emit() {
    const Vec2 origin = currentOrigin();
    // The fraction stays in `owed_` for later steps: at 30 a second and steps of 1/60 s it grows
    // by 0.5, and every second step sends one out.
    for (; owed_ >= 1 && particleCount() < style.maxParticles; --owed_) {
        particles_.push_back({
            .origin = origin,
            .offset = {scatter(0, style.spreadX), scatter(0, style.spreadY)},
            .velocity = directionOf(scatter(style.angle, style.angleSpread)) *
                        scatter(style.speed, style.speedSpread),
            .age = 0,
            .life = scatter(style.life, style.lifeSpread),
            .startSize = std::max(scatter(style.startSize, style.startSizeSpread), 0.0f),
            .startSpin = scatter(style.startSpin, style.startSpinSpread),
            .endSpin = scatter(style.endSpin, style.endSpinSpread),
        });
    }
    // While the system is full the debt would pile up and come out as a burst once there is room.
    // A debt of 5.5 is cut to 1 here.
    owed_ = std::min(owed_, 1.0f);
}

void ParticleSystem::step(float seconds) {
    if (emitting_) {
        // The rate that keeps the system about full: 100 particles that live 2 s need 50 a second.
        const float steadyRate = style.life > 0 ? static_cast<float>(style.maxParticles) / style.life : 0;
        owed_ += (style.emissionRate > 0 ? style.emissionRate : steadyRate) * seconds;
        emit();
        elapsed_ += seconds;
        if (style.duration >= 0 && elapsed_ > style.duration) stop();
    }

    const bool swirls = style.radialAcceleration != 0 || style.tangentialAcceleration != 0;
    for (Particle& particle : particles_) {
        Vec2 acceleration{style.gravityX, style.gravityY};
        if (swirls) {
            const Vec2 outwards = particle.offset.normalized();
            acceleration += outwards * style.radialAcceleration +
                            Vec2{-outwards.y, outwards.x} * style.tangentialAcceleration;
        }
        particle.velocity += acceleration * seconds;
        particle.offset += particle.velocity * seconds;
        particle.age += seconds;
    }
    // What remains has an age below its life, which `draw` needs for its division. A particle
    // whose scattered life is 0 or less goes in the step that made it.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
    // This stays the last statement, as leaving the parent may drop the last reference to this
    // system.
    if (removesItself_ && !emitting_ && particles_.empty()) removeFromParent();
}

void ParticleSystem::draw(Renderer& renderer) {
    if (!style.picture || particles_.empty()) return;
    const Transform own = renderer.transform;
    const Vec2 origin = currentOrigin();
    // How far a particle has been left behind is measured in the space it stays with.
    const Transform intoOwn = (positions_ == Positions::Free ? toWorld() : toParent()).inverse();
    const Tint tint = Tint::of(color(), opacity());
    const Rect whole({}, style.picture->size);
    Paint paint{.blend = style.additive ? kAdditiveBlend : Blend{}};

    for (const Particle& particle : particles_) {
        const float progress = particle.age / particle.life;
        const float size = mix(particle.startSize, style.endSize, progress);
        const float spin = mix(particle.startSpin, particle.endSpin, progress);
        // The sign makes a positive spin turn clockwise: 90 degrees point the picture's x axis
        // down.
        const Vec2 across = spin == 0 ? Vec2{1, 0} : directionOf(-spin);
        const Vec2 place = particle.offset + intoOwn.applyToDirection(particle.origin - origin);
        renderer.transform = own * Transform{across, {-across.y, across.x}, place};
        paint.tint = tint * mix(style.startColor, style.endColor, progress);
        renderer.drawPicture(*style.picture, whole, Rect::around({}, {size, size}), paint);
    }
    renderer.transform = own;
}

}  // namespace engine
