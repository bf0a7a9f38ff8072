/*
 * Sets up a running engine for each test, takes it down again and checks that nothing is left
 * over. Drawing helpers write test pictures, make plain boxes and read back the colour at a world
 * point.
 */
#include "engine/EngineTest.h"

#include "engine/io/ImageFile.h"

namespace engine {

EngineTest::EngineTest() {
    Director& director = Director::shared();
    director.setFrameSize({400, 200});
    director.setDesignResolution({200, 100});
    // Two picture pixels to a point equals the two frame pixels to a point, so pictures come out
    // unscaled.
    director.setContentScale(2);
    Files::setSearchPaths({Files::writableDirectory()});
    scene = make<Scene>();
    director.runScene(scene);
    step();
}

void EngineTest::TearDown() {
    // The scene is let go before the count of living nodes below. A derived fixture that holds
    // nodes has to drop them before calling this.
    scene = nullptr;
    Director::shared().shutDown();
    EXPECT_THAT(Log::takeProblems(), testing::IsEmpty());
    EXPECT_EQ(Node::livingCount(), 0);
}

void EngineTest::step(int frames) {
    while (frames-- > 0) driver.step();
}

void EngineTest::writePicture(const std::string& name, int width, int height, Color left, Color right) {
    Image image = Image::blank(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Color color = x < width / 2 ? left : right;
            std::ranges::copy(std::array{color.red, color.green, color.blue, std::uint8_t{kOpaque}},
                              image.pixel(x, y));
        }
    }
    ASSERT_TRUE(ImageFile::savePng(image, Files::writableDirectory() + name));
}

Ref<Sprite> EngineTest::box(Size size, Color color) {
    Ref<Sprite> sprite = Sprite::create();
    sprite->setTextureRect({{}, size});
    sprite->setColor(color);
    sprite->setAnchor(anchor::kBottomLeft);
    return sprite;
}

Color EngineTest::colorAt(Vec2 point) {
    const Image image = Director::shared().screenshot();
    const Vec2 place = Director::shared().worldToFrame(point);
    // World (2, 5) becomes pixel (4, 190). A point at y = 0 would become row 200, one past the
    // last, so points must lie above the lower edge.
    const std::uint8_t* pixel = image.pixel(static_cast<int>(place.x), static_cast<int>(place.y));
    return {pixel[0], pixel[1], pixel[2]};
}

// GoogleTest finds these by argument type and prints readable values when a check fails.
void PrintTo(const Vec2& point, std::ostream* out) { *out << formatText("(%g, %g)", point.x, point.y); }
void PrintTo(const Size& size, std::ostream* out) { *out << formatText("%g x %g", size.width, size.height); }
void PrintTo(const Color& color, std::ostream* out) {
    *out << formatText("#%02x%02x%02x", color.red, color.green, color.blue);
}

}  // namespace engine
