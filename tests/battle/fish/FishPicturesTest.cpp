#include <algorithm>
#include <set>

#include "battle/fish/GameFish.h"
#include "engine/render/RenderTexture.h"
#include "foundation/helper/GameHelper.h"
#include "support/GameTest.h"

namespace lagoon {
namespace {

// A kind's parts are laid at the centre of its body, and its struggle and defence replace the body's picture,
// so every picture of a kind must share the body's canvas; and that canvas must hold the rectangle that the
// nets hit, or a fish would be caught where nothing of it shows.
class FishPictures : public GameTest {
protected:
    void SetUp() override { stage = &emptyStage(); }

    /// Every size that the body or a part of the fish takes over `seconds`, other than the body's first.
    std::set<std::string> strayCanvases(GameFish& fish, float seconds) {
        const Sprite& body = *fish.getFishSprite();
        const Size canvas = body.contentSize();
        std::set<std::string> strays;
        const auto check = [&](const Node& node, std::string_view what) {
            const Size size = node.contentSize();
            if (size.width != canvas.width || size.height != canvas.height) {
                strays.insert(formatText("%s of %s is %gx%g, not %gx%g", what, fish.info().name, size.width,
                                         size.height, canvas.width, canvas.height));
            }
        };
        // Half the shortest frame's time, so that every frame is seen.
        constexpr float kGlance = 0.05f;
        for (float seen = 0; seen <= seconds; seen += kGlance) {
            check(body, "the body");
            for (const Ref<Node>& part : body.children()) check(*part, "a part");
            driver().wait(kGlance);
        }
        return strays;
    }

    /// How far apart two looks of a fish are: the mean difference of their bytes, 0 to 255.
    static double difference(const Image& a, const Image& b) {
        double sum = 0;
        for (std::size_t i = 0; i < a.pixels.size(); ++i) sum += std::abs(a.pixels[i] - b.pixels[i]);
        return sum / static_cast<double>(a.pixels.size());
    }

    /// The fish with all its parts, once in each of the next `frames` frames of its animation.
    std::vector<Image> looks(GameFish& fish, int frames, float delay) {
        Sprite& body = *fish.getFishSprite();
        const Size canvas = body.contentSize();
        body.setPosition(canvas.center());
        // In the middle of each frame, so that a late or early step cannot blur two into one.
        driver().wait(delay / 2);
        std::vector<Image> looks;
        for (int frame = 0; frame < frames; ++frame) {
            RenderTexture target(canvas);
            target.paint(body);
            looks.push_back(target.image());
            driver().wait(delay);
        }
        return looks;
    }

    /// Each frame of the swim, and then the first again.
    std::vector<Image> swimCycle(GameFish& fish) {
        return looks(fish, fish.info().runFrames + 1, fish.info().runDelay);
    }

    /// The strongest alpha on the outermost pixels: what the canvas cuts off.
    static int alphaOnTheEdge(const Image& look) {
        int strongest = 0;
        for (int y = 0; y < look.height; ++y) {
            for (int x = 0; x < look.width; x += (y == 0 || y == look.height - 1) ? 1 : look.width - 1)
                strongest = std::max<int>(strongest, look.pixel(x, y)[3]);
        }
        return strongest;
    }

    Scene* stage = nullptr;
};

TEST_F(FishPictures, EveryKindKeepsOneCanvasThatHoldsWhatTheNetsHit) {
    for (const auto& [kind, info] : GameHelper::getFishInfo()) {
        const Ref<GameFish> fish = GameFish::createWithFishType(kind);
        ASSERT_NE(fish, nullptr) << "kind " << kind;
        const Sprite& body = *stage->addChild(fish->getFishSprite());
        const Size canvas = body.contentSize();
        // The rectangle's centre lies half its offset (in whole points) from the body's centre.
        EXPECT_GE(canvas.width, info.width + 2 * std::abs(info.offsetX / 2)) << info.name;
        EXPECT_GE(canvas.height, info.height + 2 * std::abs(info.offsetY / 2)) << info.name;

        EXPECT_THAT(strayCanvases(*fish, info.runDelay * static_cast<float>(info.runFrames + 1)),
                    testing::IsEmpty());
        fish->runCaptureAction();
        EXPECT_THAT(strayCanvases(*fish, info.capDelay * static_cast<float>(info.capFrames)),
                    testing::IsEmpty());
        fish->getFishSprite()->removeFromParent();
    }
}

// A frame that shows the pose of the one before holds the fish still for a moment, and a last frame far from
// the first makes it jump as the cycle starts again; either is seen at once on a whole sea of one kind.
TEST_F(FishPictures, EverySwimCycleMovesOnAtEveryFrameAndJoinsItsStart) {
    constexpr double kSlowest = 0.2;
    constexpr double kFastest = 2.5;
    for (const auto& [kind, info] : GameHelper::getFishInfo()) {
        const Ref<GameFish> fish = GameFish::createWithFishType(kind);
        stage->addChild(fish->getFishSprite());
        const std::vector<Image> looks = swimCycle(*fish);
        ASSERT_EQ(difference(looks.front(), looks.back()), 0) << info.name << " comes back to another pose";
        // The last step is the one from the last frame back to the first.
        std::vector<double> steps;
        for (std::size_t i = 1; i < looks.size(); ++i) steps.push_back(difference(looks[i - 1], looks[i]));
        std::vector<double> sorted = steps;
        std::ranges::sort(sorted);
        const double median = sorted[sorted.size() / 2];
        EXPECT_THAT(steps, testing::Each(testing::AllOf(testing::Ge(kSlowest * median),
                                                        testing::Le(kFastest * median))))
            << info.name;
        fish->getFishSprite()->removeFromParent();
    }
}

// A soft shadow may fade out at the edge; a fin or a tail may not be cut by it, not even while it struggles.
TEST_F(FishPictures, NoFrameReachesBeyondItsCanvas) {
    constexpr int kFaintest = 24;
    for (const auto& [kind, info] : GameHelper::getFishInfo()) {
        const Ref<GameFish> fish = GameFish::createWithFishType(kind);
        stage->addChild(fish->getFishSprite());
        const std::vector<Image> swim = looks(*fish, info.runFrames, info.runDelay);
        for (std::size_t frame = 0; frame < swim.size(); ++frame)
            EXPECT_LT(alphaOnTheEdge(swim[frame]), kFaintest) << info.name << ", swim frame " << frame + 1;
        fish->runCaptureAction();
        const std::vector<Image> capture = looks(*fish, info.capFrames, info.capDelay);
        for (std::size_t frame = 0; frame < capture.size(); ++frame)
            EXPECT_LT(alphaOnTheEdge(capture[frame]), kFaintest)
                << info.name << ", capture frame " << frame + 1;
        fish->getFishSprite()->removeFromParent();
    }
}

TEST_F(FishPictures, TheDefencesDrawOnTheBodysCanvas) {
    for (const FishType kind : {FishKind::Thorn, FishKind::Tortoise}) {
        const Ref<GameFish> fish = GameFish::createWithFishType(kind);
        const Size canvas = fish->getFishSprite()->contentSize();
        const int frames = kind == FishKind::Thorn ? GameHelper::getFishInfo().at(kind).runFrames : 7;
        for (int number = 1; number <= frames; ++number) {
            const auto frame = SpriteFrames::get(formatText("%sdef_%d.png", fish->info().name, number));
            ASSERT_NE(frame, nullptr);
            EXPECT_EQ(frame->size.width, canvas.width) << frame->name;
            EXPECT_EQ(frame->size.height, canvas.height) << frame->name;
        }
    }
}

}  // namespace
}  // namespace lagoon
