/*
 * Keeps the list of live bullets, with their pictures as its children, and runs a pass over them
 * in one of two ways: to catch fish, or only for show. Both passes start by dropping the bullets
 * that have been dismissed since, so a spent bullet stays in the list until the next pass.
 */
#include "battle/cannon/GameBulletLayer.h"

#include "battle/cannon/BulletLooks.h"
#include "battle/cannon/GameBulletNormal.h"
#include "battle/fish/GameFish.h"

namespace lagoon {
namespace {
constexpr int kUpgradeNetLevel = 7;
constexpr int kBombNetLevel = 40;
}  // namespace

void GameBulletLayer::addBullets(std::span<const Ref<GameBullet>> bullets) {
    for (const Ref<GameBullet>& bullet : bullets) {
        bullets_.push_back(bullet);
        // The depth runs 1, 0, -1 and so on. It is static, so a new layer goes on from where the
        // last one stopped.
        addChild(bullet->getBullet(), s_nBulletZOrder--);
    }
}

// Ends only the layer's hold on the bullets; their pictures are not taken out of the scene here.
void GameBulletLayer::removeBullets(std::span<const Ref<GameBullet>> bullets) {
    // The caller may be handing us our own list.
    for (const Ref<GameBullet>& bullet : std::vector(bullets.begin(), bullets.end()))
        std::erase(bullets_, bullet);
}

const CaptureResult& GameBulletLayer::checkFishCapture(std::span<const Ref<GameFish>> fish) {
    dropDismissedBullets();
    return pass_.run(bullets_, fish);
}

void GameBulletLayer::checkbBulletsFishHit(std::span<const Ref<GameFish>> fish) {
    dropDismissedBullets();
    std::vector<Vec2> touched;
    for (const Ref<GameBullet>& bullet : bullets_) {
        if (CapturePass::meetsAnyFish(*bullet, fish)) bullet->didHitFish();
        // Asked after didHitFish, so a net just opened is tried at once. Piercing bullets are
        // passed over.
        if (bullet->getBulletStatus() != BulletStatus::NetOpen) continue;

        touched.clear();
        for (const Ref<GameFish>& one : fish) {
            // ignores must be asked before checkHitTarget, which notes the fish in a penetrating
            // ball and would make it ignore this very touch.
            if (one->isCaptured() || bullet->ignores(*one) || !bullet->checkHitTarget(*one)) continue;
            touched.push_back(one->bodyPosition());
        }
        if (!touched.empty()) bullet->didTouchFish(touched);
    }
}

void GameBulletLayer::dropDismissedBullets() {
    std::erase_if(bullets_, [](const Ref<GameBullet>& bullet) {
        return bullet->getBulletStatus() == BulletStatus::Dismissed;
    });
}

void GameBulletLayer::pause() {
    // A repeated call does nothing, and resume likewise acts only after a pause.
    if (std::exchange(paused_, true)) return;
    for (const Ref<GameBullet>& bullet : bullets_) bullet->pause();
}

void GameBulletLayer::resume() {
    if (!std::exchange(paused_, false)) return;
    for (const Ref<GameBullet>& bullet : bullets_) bullet->resume();
}

void GameBulletLayer::throwNetsForUpgrading() {
    const Size net = Sprite::create(netLook(kUpgradeNetLevel).picture)->contentSize();
    const Rect screen = Director::shared().visibleRect();
    // The range shrinks by the net's size: a screen 960 wide and a net 200 wide draw from below
    // 760. The screen's origin is added afterwards.
    const int x = Random::below(static_cast<int>(screen.size.width - net.width));
    const int y = Random::below(static_cast<int>(screen.size.height - net.height));
    throwNet(kUpgradeNetLevel, ChallengeBulletType::UpgradeNet, screen.origin + Vec2{x, y});
}

void GameBulletLayer::throwNetsForBombFish(Vec2 position) {
    throwNet(kBombNetLevel, ChallengeBulletType::BombNet, position);
}

void GameBulletLayer::throwNet(int level, ChallengeBulletType kind, Vec2 position) {
    auto net = GameBulletNormal::create(level, kind, 1, WeaponCode::Basic);
    bullets_.push_back(net);
    addChild(net->getBullet(), position);
    // Comes last, since opening a net shifts the picture from the position it already has.
    net->didHitFish();
}

}  // namespace lagoon
