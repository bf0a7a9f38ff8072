/*
 * Brings in fish that the ordinary spawn tick does not choose: baited fish and shoals, the blue
 * shark, bombs, and carriers of awards or props. Fish are marked with a tag, attribute or badge
 * first and then handed to admit, while addOneBlueShark places its shark by itself. Bait shoals
 * wait in deferredBaitShoals_ while pauseProp_ or blueSharkPresent_ is set, and blueSharkIsOver
 * sends them on.
 */
#include <algorithm>

#include "battle/fish/GameFishFactory.h"
#include "battle/fish/GameFishLayer.h"
#include "economy/props/PropController.h"

namespace lagoon {
namespace {

constexpr int kBaitedFishTag = 9999;
constexpr int kAwardProp = 2;
constexpr float kBadgeIconScale = 0.7f;

constexpr float kBlueSharkRunUp = 100;
constexpr float kBlueSharkSwimSeconds = 5;
/// The share of the sea's width that the blue shark swims before it stops.
constexpr float kBlueSharkSwimShare = 0.8f;

/// How far up the body a badge sits, as a share of the picture's height.
float badgeHeight(FishType kind) {
    switch (kind) {
        case FishKind::BlueFish: return 0.9f;
        case FishKind::ClownFish: return 1.1f;
        case FishKind::DevilRay:
        case FishKind::Jellyfish:
        case FishKind::LanternFish: return 0.8f;
        case FishKind::MiniFish: return 1.2f;
        default: return 0.7f;
    }
}

// Draws again until the kind exists and is not gold, so the loop ends only if the catalogue holds
// at least one such kind.
FishType drawAwardKind() {
    FishType kind = randomFishType();
    while (isGoldFish(kind) || !isFishExist(kind)) kind = randomFishType();
    return kind;
}

}  // namespace

void GameFishLayer::baitFish(const std::vector<BaitedFish>& orders) {
    for (const auto& [kind, count] : orders) {
        const FishList group = GameFishFactory::create(kind, count);
        // isInBait recognises these fish by this tag alone.
        for (const Ref<GameFish>& fish : group) fish->getFishSprite()->setTag(kBaitedFishTag);
        admit(group);
    }
}

void GameFishLayer::baitFish(ShoalType type) {
    // The bait is paid for, so it waits out whatever would turn its shoal away.
    if (pauseProp_ || blueSharkPresent_) {
        deferredBaitShoals_.push_back(type);
    } else {
        addFishShoal(type, true);
    }
}

void GameFishLayer::releaseDeferredShoals() {
    // The list is emptied before the loop because baitFish may append to it again. If pauseProp_
    // is still set, shoals 15 and 16 simply return to the queue in the same order, and the loop
    // still ends after two.
    for (ShoalType type : std::exchange(deferredBaitShoals_, {})) baitFish(type);
}

// True while a bait shoal is under way or a tagged fish is still uncaptured. Captured fish may
// remain in live_, so the tag alone is not enough.
bool GameFishLayer::isInBait() const {
    const auto isBaited = [](const Ref<GameFish>& fish) {
        return !fish->isCaptured() && fish->getFishSprite()->tag() == kBaitedFishTag;
    };
    return std::ranges::any_of(shoals_, isBaitShoal, &FishShoal::type) ||
           std::ranges::any_of(live_, isBaited);
}

void GameFishLayer::addOneBlueShark() {
    // The others are driven off before the shark joins live_, so the order does not reach the
    // shark itself.
    for (const Ref<GameFish>& fish : live_) fish->driveAway();
    blueSharkPresent_ = true;

    const Rect sea = Director::shared().visibleRect();
    const Ref<GameFish> shark = GameFish::createWithFishType(FishKind::TigerShark);
    shark->setDelegate(this);
    // In a sea 1000 wide starting at 0, the shark starts at 1100, beyond the right edge, and swims
    // 800 to stop at 300.
    addChild(shark->getFishSprite(), sea.at(1, 0.5f) + Vec2{kBlueSharkRunUp, 0}, kFishDepth)
        ->run(moveBy(kBlueSharkSwimSeconds, {-kBlueSharkSwimShare * sea.size.width, 0}));
    live_.push_back(shark);
}

void GameFishLayer::addBlueSharkOrBlueWhale() {
    blueSharkPresent_ = true;
    addFishWithFishType(Random::below(2) == 0 ? FishKind::Whale : FishKind::TigerShark, 1);
}

void GameFishLayer::blueSharkIsOver() {
    // The flag has to fall first; otherwise baitFish would put each released shoal straight back
    // into the queue.
    blueSharkPresent_ = false;
    releaseDeferredShoals();
}

void GameFishLayer::addOneMedusaFish() {
    const Ref<GameFish> medusa = GameFish::createWithFishType(FishKind::Jellyfish);
    medusa->getFishSprite()->setPosition(Director::shared().visibleRect().center());
    admit({medusa});
}

void GameFishLayer::addBombFish(int count) {
    for (int i = 0; i < count; ++i) {
        const FishList bomb = GameFishFactory::create(FishKind::LanternFish, 1, true);
        bomb.front()->attribute = FishAttribute::Bomb;
        admit(bomb);
    }
}

// The award kind is drawn once per call, so all carriers of one order are alike. Attributes other
// than Bomb and Award add nothing.
void GameFishLayer::addSpecialFish(FishAttribute attribute, int count) {
    if (attribute == FishAttribute::Bomb) addBombFish(count);
    if (attribute == FishAttribute::Award)
        addCarriers(drawAwardKind(), count, attribute, kAwardProp, "icon_xuetiao.png");
}

void GameFishLayer::addPropFish(int prop, int count) {
    const std::string icon = PropController::getPropSmallIcon("prop", prop);
    // A prop without an icon brings no fish.
    if (!icon.empty()) addCarriers(FishKind::Piranha, count, FishAttribute::Prop, prop, icon);
}

void GameFishLayer::addCarriers(FishType kind, int count, FishAttribute attribute, int prop,
                                std::string_view icon) {
    const FishList group = GameFishFactory::create(kind, count);
    for (const Ref<GameFish>& fish : group) {
        fish->attribute = attribute;
        // The prop travels as text, so prop 2 is stored as "2".
        fish->userObject = Dictionary{{"prop", std::to_string(prop)}};
        pinBadge(*fish, fish->getFishSprite()->at(0.5f, badgeHeight(kind)), icon, kBadgeIconScale);
    }
    admit(group);
}

}  // namespace lagoon
