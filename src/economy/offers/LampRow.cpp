/*
 * Draws eleven lamps and flashes them in alternating halves. The constructor places the pictures
 * with initLight and then starts the schedule, an order that matters because each tick looks the
 * lamps up by the tags set there. Every tick of lampRun animates the odd or the even lamps and
 * flips oddLampsNext_, so one lamp restarts every second interval.
 */
#include "economy/offers/LampRow.h"

#include "economy/ui/PanelParts.h"

namespace lagoon {
namespace {

constexpr int kLamps = 11;
constexpr int kFrames = 8;
constexpr float kPitch = 20;

std::string stemOf(int number) { return number % 2 == 0 ? "redlamp_" : "whitelamp_"; }

}  // namespace

LampRow::LampRow() {
    initLight();
    lampNormalRun();
}

void LampRow::initLight() {
    for (int number = 1; number <= kLamps; ++number) {
        panel::addPicture(*this, stemOf(number) + "1.png", {kPitch * (number - 1), 0}, 0.5f)->setTag(number);
    }
}

void LampRow::runEvery(float seconds) {
    interval_ = seconds;
    schedule("lamps", seconds, [this] { lampRun(); });
}

void LampRow::lampRun() {
    for (int number = oddLampsNext_ ? 1 : 2; number <= kLamps; number += 2) buildLampByNum(number);
    oddLampsNext_ = !oddLampsNext_;
}

// At the normal 0.2 s, lamps 1 and 2 get 0.2 / 6, about 0.033 s a frame, and lamps 3 and 4 get
// 0.04 s. Even the slower run of 8 frames takes 0.32 s, which fits in the 0.4 s before the lamp's
// next turn.
void LampRow::buildLampByNum(int number) {
    // Every other pair is a little quicker, so that the row seems to ripple.
    const float framesPerInterval = (number - 1) % 4 < 2 ? 6 : 5;
    const Ref<Node> lamp = childByTag(number);
    lamp->stopAllActions();
    lamp->run(GameHelper::frameAction(stemOf(number), kFrames, interval_ / framesPerInterval, 1));
}

}  // namespace lagoon
