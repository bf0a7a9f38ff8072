#pragma once

#include <gmock/gmock.h>

#include "drive/Driver.h"
#include "engine/io/Files.h"

namespace engine {

/// The real engine on an empty scene of 200 x 100 points (400 x 200 pixels), with none of the game running.
/// Files written to the writable directory can be asked for by name.
class EngineTest : public testing::Test {
protected:
    EngineTest();
    void TearDown() override;

    void step(int frames = 1);
    void wait(float seconds) { driver.wait(seconds); }
    void tap(Vec2 point) { driver.tap(point); }

    /// Writes a picture file whose left and right halves have these colours.
    void writePicture(const std::string& name, int width, int height, Color left, Color right);
    /// A filled rectangle with its lower-left corner at the origin.
    static Ref<Sprite> box(Size size, Color color = color::kWhite);
    /// Draws the scene and reads the pixel at a point.
    Color colorAt(Vec2 point);

    lagoon::Driver driver{{.frameSize = {400, 200}}};
    Ref<Scene> scene;
    /// What happened, in order.
    std::string events;
};

void PrintTo(const Vec2& point, std::ostream* out);
void PrintTo(const Size& size, std::ostream* out);
void PrintTo(const Color& color, std::ostream* out);

MATCHER_P(IsNear, point, "") { return arg.distanceTo(point) < 0.01f; }

}  // namespace engine
