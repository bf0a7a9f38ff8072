/*
 * Keeps a short list of readied baits with their icons and, on release, turns each unit into a
 * flight, a flare and finally an order to the fish layer. `takeAllBaitsEffective` hands every unit
 * to `cast`, whose action sequence ends in `baitAnimation`, which in turn ends in `callFish`. The
 * list is cleared as soon as the flights are started, so the later stages carry the bait's code
 * and target with them.
 */
#include "battle/fish/BaitController.h"

#include <algorithm>
#include <array>

#include "battle/fish/GameFishLayer.h"
#include "economy/props/PropController.h"
#include "foundation/helper/GameHelper.h"

namespace lagoon {
namespace {

constexpr size_t kMostReadied = 6;
constexpr Vec2 kFirstIconPlace{500, 260};
constexpr float kIconPitch = 39;

constexpr int kReadiedDepth = 5;
constexpr int kFlyingDepth = 20;
constexpr int kFlareDepth = 22;

constexpr float kFlightSeconds = 1;
constexpr float kPlateFadeSeconds = 0.3f;
constexpr float kDissolveSeconds = 1;

struct Lure {
    int code;
    FishType kind;
    int fewest;
    int most;
};
constexpr std::array kLures{Lure{301, FishKind::TigerShark, 2, 5}, Lure{302, FishKind::TigerShark, 5, 10},
                            Lure{304, FishKind::Whale, 2, 5}, Lure{305, FishKind::Whale, 5, 10}};
constexpr int kGoldFishBait = 308;

/// The bait's picture, fitted to a plate.
Ref<Sprite> addPicture(Sprite& plate, int code) {
    const auto picture = plate.addChild(Sprite::create(BaitController::pictureOf(code)), plate.center());
    // Scaling by the ratio of heights makes the picture as tall as its plate. The test avoids
    // dividing by zero for a picture without height.
    if (picture->height() > 0) picture->setScale(plate.height() / picture->height());
    return picture;
}

}  // namespace

// Both pointers are set together, so code that has checked `iconParent_` may also use
// `fishLayer_`.
Ref<BaitController> BaitController::creatWithUIdelegate(Node& iconParent, GameFishLayer& fishLayer) {
    const Ref<BaitController> controller = creat();
    controller->iconParent_ = &iconParent;
    controller->fishLayer_ = &fishLayer;
    return controller;
}

// A code that is already readied only grows its count and label, even when all six places are
// taken. In that case `hidden` does not change whether its icon is seen.
bool BaitController::addBaitReadyForUsing(int code, int count, bool hidden) {
    if (const auto bait = std::ranges::find(readied_, code, &ReadiedBait::code); bait != readied_.end()) {
        bait->count += count;
        bait->label->setText(std::to_string(bait->count));
    } else if (iconParent_ && readied_.size() < kMostReadied) {
        showReadied(code, count, hidden);
    }
    PropController::mobEvent(code, count, hidden);
    return true;
}

void BaitController::showReadied(int code, int count, bool hidden) {
    // The list's size before the push picks the place, counting downwards: the third bait stands
    // at 260 - 2 * 39 = 182.
    const Vec2 place = kFirstIconPlace - Vec2{0, kIconPitch * readied_.size()};
    const auto plate = iconParent_->addChild(Sprite::create("bg3.png"), place, kReadiedDepth, code);
    plate->setVisible(!hidden);
    addPicture(*plate, code);
    const auto label =
        GameHelper::createAtlasLabel(std::to_string(count), "announcement_number.png", 24, 34, '0');
    label->setAnchor(anchor::kCenter);
    plate->addChild(label, plate->at(1, 1));
    readied_.push_back({code, count, plate, label});
}

void BaitController::takeAllBaitsEffective(bool immediate) {
    if (finished_) return;
    int units = 0;
    // The units of all kinds are counted first so that their targets can share the width evenly.
    // Two of one bait and one of another land at 1/4, 2/4 and 3/4 of the sea, at half its height.
    for (const ReadiedBait& bait : readied_) units += bait.count;

    const Rect sea = Director::shared().visibleRect();
    int place = 0;
    for (const ReadiedBait& bait : readied_) {
        for (int i = 0; i < bait.count; ++i) {
            cast(bait, sea.at(static_cast<float>(++place) / static_cast<float>(units + 1), 0.5f), immediate);
        }
        // The icon goes only after its units are cast, since `cast` starts each flight from the
        // icon's position.
        bait.iconBg->removeFromParent();
    }
    readied_.clear();
}

void BaitController::cast(const ReadiedBait& bait, Vec2 target, bool immediate) {
    const float flight = immediate ? 0 : kFlightSeconds;
    const auto plate =
        iconParent_->addChild(Sprite::create("bg3.png"), bait.iconBg->position(), kFlyingDepth, bait.code);
    plate->setVisible(!immediate);
    // The picture grows from its fitted size to full size on the way, which is the size at which
    // `baitAnimation` draws it at the target.
    addPicture(*plate, bait.code)->run(scaleTo(flight, 1));
    // The callback copies the code because `bait` refers to an entry of the list that is cleared
    // before the flight ends.
    plate->run(sequence(spawn(fadeOut(immediate ? 0 : kPlateFadeSeconds), moveTo(flight, target)),
                        removeSelf(),
                        call(guard([this, code = bait.code, target] { baitAnimation(code, target); }))));
}

void BaitController::baitAnimation(int code, Vec2 point) {
    if (!iconParent_) return;
    const auto flare = iconParent_->addChild(Sprite::create("baitflare1.png"), point, kFlareDepth, code);
    const auto picture = iconParent_->addChild(Sprite::create(pictureOf(code)), point, kFlareDepth);
    const Action burn = GameHelper::frameAction("baitflare", 9, 0.1f, 1);
    // The picture waits out the flare's burning and then dissolves. The flare's sequence lasts
    // just as long, so the fish are called when the picture has gone.
    picture->run(sequence(delay(burn.duration()), fadeTo(kDissolveSeconds, 0), removeSelf()));
    flare->run(
        sequence(burn, delay(kDissolveSeconds), removeSelf(), call(guard([this, code] { callFish(code); }))));
}

// Tries the shoals first, then the gold fish bait, then the lures; a code that matches none of
// them has no effect. Bait 301, for instance, orders 2 to 5 tiger sharks.
void BaitController::callFish(int code) {
    if (const std::optional<ShoalType> shoal = shoalOfBait(code)) {
        fishLayer_->baitFish(*shoal);
    } else if (code == kGoldFishBait) {
        fishLayer_->baitFish(std::vector{BaitedFish{getAgoldFish()}});
    } else if (const auto lure = std::ranges::find(kLures, code, &Lure::code); lure != kLures.end()) {
        // One order for each, so that they come from all sides.
        fishLayer_->baitFish(std::vector(Random::between(lure->fewest, lure->most), BaitedFish{lure->kind}));
    }
}

std::string BaitController::pictureOf(int code) {
    // These codes use the plain picture name, while all others take the `_use` variant.
    const bool isCannon = (code >= 110 && code <= 114) || code == 119;
    return GameHelper::propCodeToNameString(code) + (isCannon ? ".png" : "_use.png");
}

int BaitController::getAgoldFish() {
    return Random::below(2) == 0 ? FishKind::GoldShark : FishKind::GoldWhale;
}

}  // namespace lagoon
