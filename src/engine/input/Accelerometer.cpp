#include "engine/input/Accelerometer.h"

namespace engine {
namespace {

struct Sensor {
    Vec2 reading;
    WeakRef<void> ownerLives;
    Callback<Vec2> listener;
};

Sensor& sensor() {
    static Immortal<Sensor> instance;
    return *instance;
}

}  // namespace

void Accelerometer::start(Owner& owner, Callback<Vec2> listener) {
    sensor().ownerLives = owner.lifetime();
    sensor().listener = std::move(listener);
}

void Accelerometer::stop() { sensor().listener = nullptr; }

void Accelerometer::setReading(Vec2 tilt) { sensor().reading = tilt; }

void Accelerometer::deliver() {
    if (sensor().ownerLives.expired()) return;
    const Callback<Vec2> listener = sensor().listener;  // It may stop itself.
    listener(sensor().reading);
}

}  // namespace engine
