/*
 * Plays at random until a given number of frames has passed. Each turn draws a gesture and a
 * point, carries the gesture out through the driver, and then waits for a random while.
 */
#include "drive/Monkey.h"

#include "engine/input/Accelerometer.h"
#include "engine/input/TextInput.h"

namespace lagoon {

// One draw from the game's generator seeds this one; from then on the two run apart.
Monkey::Monkey(Driver& driver) : driver_(driver), chance_(static_cast<std::uint32_t>(Random::next())) {}

// The end is counted in frames and tested between gestures, so the last gesture may run past it.
// The device is laid level again afterwards.
void Monkey::play(float seconds) {
    const Director& director = Director::shared();
    const std::uint64_t last =
        director.frameCount() + static_cast<std::uint64_t>(seconds / director.frameInterval());
    while (director.frameCount() < last) act();
    Accelerometer::setReading({});
}

float Monkey::between(float low, float high) {
    return low + (high - low) * static_cast<float>(chance_() / static_cast<double>(std::mt19937::max()));
}

Vec2 Monkey::anywhere() {
    // Drawn in a statement of its own, because C++ leaves the order of two draws among the
    // arguments open, and a seed has to give the same point everywhere.
    const float across = between(0, 1);
    return Director::shared().visibleRect().at(across, between(0, 1));
}

// Later buttons are drawn in front, so they are the likelier to be within reach.
void Monkey::pressButton() {
    const std::vector<Ref<MenuItem>> buttons = driver_.buttons();
    if (buttons.empty()) return driver_.step();
    // The square root pulls the draw towards the end of the list: of four buttons, a draw of 0.25
    // gives 0.5 and so index 2. A draw of 1 would give 4, hence the cap below.
    const auto place =
        static_cast<std::size_t>(std::sqrt(between(0, 1)) * static_cast<float>(buttons.size()));
    const MenuItem& button = *buttons[std::min(place, buttons.size() - 1)];
    driver_.tap(button.toWorld(button.center()));
}

void Monkey::act() {
    const float gesture = between(0, 1);
    const Vec2 point = anywhere();
    // While a text field listens, half of the turns type, and a fifth of those send the return
    // key.
    if (TextInput::receiver() && gesture < 0.5f) {
        driver_.type(gesture < 0.1f ? "x\n" : "a7&鱼\b");
    } else if (gesture < 0.4f) {
        pressButton();
    } else if (gesture < 0.65f) {
        driver_.tap(point);
    } else if (gesture < 0.8f) {
        const Vec2 end = anywhere();
        driver_.drag(point, end, between(0.05f, 0.6f));
    } else if (gesture < 0.97f) {
        // A drag from a point to itself is a long hold.
        driver_.drag(point, point, between(0.3f, 3));
    } else {
        Accelerometer::setReading((point - Director::shared().visibleRect().center()) / 500);
    }
    // Often no pause at all: most faults hide in a second tap during an animation.
    driver_.wait(std::max(between(-0.3f, 0.6f), 0.0f));
}

}  // namespace lagoon
