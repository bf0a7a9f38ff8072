#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/scene/ParticleStyle.h"

namespace engine {

/// Sparks, bubbles and trails, sent out from the node's position as a particle file describes. It runs while
/// it is on stage and its timers are not paused. Its chance is its own: it never draws on `Random`.
class ParticleSystem : public Node {
public:
    /// What a particle stays with once it is out: the world, the system's parent, or the system.
    enum class Positions { Free, Relative, Grouped };

    /// A missing or damaged file is reported, and gives a system that has finished.
    explicit ParticleSystem(std::string_view file);
    static Ref<ParticleSystem> create(std::string_view file) { return make<ParticleSystem>(file); }

    /// This system's own copy of the file's numbers: change `speed`, `life` or any other.
    ParticleStyle style;

    void setPositions(Positions positions) { positions_ = positions; }
    void setRemovesItself(bool whenFinished) { removesItself_ = whenFinished; }
    /// Sends out no more; those that are out live on.
    void stop() { emitting_ = false; }
    void restart();
    bool isEmitting() const { return emitting_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }

protected:
    void onEnter() override;
    void onExit() override;
    void draw(Renderer& renderer) override;

private:
    struct Particle {
        Vec2 origin;  // where the system stood, in the space that the particle stays with
        Vec2 offset;
        Vec2 velocity;
        float age;
        float life;
        float startSize;
        float startSpin;
        float endSpin;
    };

    void step(float seconds);
    void emit();
    Vec2 currentOrigin() const;

    std::vector<Particle> particles_;
    Positions positions_ = Positions::Free;
    float elapsed_ = 0;
    float owed_ = 0;  // particles due but not yet sent out
    bool emitting_ = true;
    bool removesItself_ = false;
};

}  // namespace engine
