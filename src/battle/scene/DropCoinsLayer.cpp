/*
 * Animates won coins in a layer that the factory methods build and hand back. Coins fly as a row
 * of spinning sprites whose flight time follows from distance and speed, while the bonus sign
 * rises and fades for a fixed time. Both ways end in the action from finish, which takes the layer
 * away and then reports to the caller.
 */
#include "battle/scene/DropCoinsLayer.h"

#include <algorithm>
#include <cmath>

#include "foundation/helper/GameHelper.h"

namespace lagoon {
namespace {

struct Coinage {
    std::string_view texture;
    std::string_view stem;
    int worth;
};
constexpr Coinage kSilver{"silverCoins.pvr.ccz", "coin1_", 1};
constexpr Coinage kGold{"goldCoins.pvr.ccz", "coin10_", 10};

constexpr int kMostCoins = 20;
constexpr int kSpinFrames = 12;
constexpr float kSpinFrameSeconds = 0.05f;
/// The share of the screen that a coin covers in a second.
constexpr float kPace = 0.25f * 1.5f;

constexpr float kExtraSeconds = 3;
constexpr float kExtraRise = 80;
constexpr int kExtraDepth = 7;

/// Just below the coin board, so that the coins vanish behind it.
Vec2 coinBoard() { return Director::shared().visibleRect().at(0.25f, -0.15f); }

float wholeDistance(Vec2 from, Vec2 to) {
    return Vec2{std::trunc(to.x - from.x), std::trunc(to.y - from.y)}.length();
}

}  // namespace

Ref<DropCoinsLayer> DropCoinsLayer::createDropCoins(int amount, Vec2 from, Vec2 to, bool sound,
                                                    Completion done) {
    const auto layer = make<DropCoinsLayer>();
    layer->initDropCoins(amount, from, to, GameHelper::visibleSize().height * kPace, sound, std::move(done));
    return layer;
}

Ref<DropCoinsLayer> DropCoinsLayer::createDropCoins(int amount, bool sound, Completion done) {
    return createDropCoins(amount, GameHelper::getCenter(), coinBoard(), sound, std::move(done));
}

Ref<DropCoinsLayer> DropCoinsLayer::createCatchCoins(int amount, Vec2 from, Completion done) {
    const auto layer = make<DropCoinsLayer>();
    // The pace is a share of the width here, of the height in createDropCoins: on an 800 by 480
    // screen, 300 against 180 units a second.
    layer->initDropCoins(amount, from, coinBoard(), GameHelper::visibleSize().width * kPace, true,
                         std::move(done));
    return layer;
}

Ref<DropCoinsLayer> DropCoinsLayer::createDropExtraCoins(int amount, Completion done) {
    const auto layer = make<DropCoinsLayer>();
    layer->initWithExtraCoins(amount, std::move(done));
    return layer;
}

void DropCoinsLayer::initDropCoins(int amount, Vec2 from, Vec2 to, float speed, bool sound, Completion done) {
    // With nothing to show, the layer still runs the finishing action, so the caller's completion
    // is not lost.
    if (amount < 1) return run(finish(std::move(done)));

    // 9 shows nine silver coins, 57 shows five gold ones with the odd 7 left out, and 500 stops at
    // twenty.
    const Coinage& coinage = amount >= kGold.worth ? kGold : kSilver;
    const int count = std::min(amount / coinage.worth, kMostCoins);
    const auto batch = addChild(make<SpriteBatch>(coinage.texture));
    if (sound) GameHelper::playCoinsSound(amount);

    const Action spin = GameHelper::frameAction(coinage.stem, kSpinFrames, kSpinFrameSeconds, 0);
    const std::string face = formatText("%s1.png", coinage.stem);
    for (int i = 0; i < count; ++i) {
        const auto coin = batch->addChild(Sprite::create(face));
        // Neighbours overlap by half a coin: four coins 40 wide stand at -40, -20, 0 and 20 from
        // the start.
        coin->setPosition(from + Vec2{(i - count / 2.0) * coin->width() / 2, 0});
        coin->run(spin);
        const Action flight = moveTo(wholeDistance(coin->position(), to) / speed, to);
        // Only the last coin in the row carries the finishing action, so the completion runs once
        // and not for each coin.
        coin->run(i + 1 < count ? flight : sequence(flight, finish(done)));
    }
}

void DropCoinsLayer::initWithExtraCoins(int amount, Completion done) {
    const Vec2 place = GameHelper::caculatePosition2(GameHelper::getCenter(), {0, -20});
    const auto sign =
        addChild(Sprite::create(GameHelper::localizePictureName("zeng2.png")), place, kExtraDepth);
    const auto label = GameHelper::createAtlasLabel(std::to_string(amount), "addCoin.png", 34, 44, '.');
    label->setAnchor(anchor::kBottom);
    addChild(label, place + Vec2{0, sign->height() / 2}, kExtraDepth);

    const Action rise =
        spawn(fadeTo(kExtraSeconds, 0), moveBy(kExtraSeconds, {0, kExtraRise * GameHelper::imgScale()}));
    sign->run(rise);
    label->run(rise);
    // The layer waits as long as the sign and label take to fade, so it is not removed while they
    // can be seen.
    run(sequence(delay(kExtraSeconds), finish(std::move(done))));
}

Action DropCoinsLayer::finish(Completion done) {
    // Leaves the parent before calling the completion, which thus finds the layer already
    // detached.
    return call([this, done = std::move(done)] {
        removeFromParent();
        if (done) done();
    });
}

}  // namespace lagoon
