/*
 * Builds one card of the map chooser from layered pictures: a porthole, a small map, a title, some
 * fish and a button. The map number picks the title and the fish from kMaps, and the saved state
 * decides whether a lock or a sparkle goes on top. That state is read once, while the card is
 * built; afterwards unlock() is what takes the lock away. An empty padlock_ marks a card that is
 * open or already opening.
 */
#include "battle/sea/MapCard.h"

#include <array>
#include <span>
#include <vector>

#include "battle/fish/GameFish.h"
#include "data/DataManager.h"
#include "foundation/helper/GameHelper.h"
#include "foundation/helper/NodeShorthands.h"
#include "foundation/widgets/MyMenu.h"

namespace lagoon {
namespace {

// The place of an entry in kMaps is its map number, so the order must not change.
struct MapInfo {
    std::string_view title;
    // Five at most, since addFish gives each fish a place of its own and kGroupPlaces has five.
    std::vector<FishType> fish;
};

// The last two have a title but no sea yet.
const std::array kMaps{
    MapInfo{"Argolid_cn.png", {FishKind::Sunfish, FishKind::Grouper, FishKind::Aracana}},
    MapInfo{"AegeanSea_cn.png",
            {FishKind::DevilRay, FishKind::TrunkFish, FishKind::Tortoise, FishKind::Bass}},
    MapInfo{"Naxos_cn.png", {FishKind::Basslet, FishKind::Arothron, FishKind::LionFish, FishKind::TigerFish}},
    MapInfo{"Lerna_cn.png",
            {FishKind::Dorado, FishKind::ZebraShark, FishKind::WolfFish, FishKind::FlyingFish,
             FishKind::Piranha}},
    MapInfo{"Nauplion_cn.png", {FishKind::MantaRay, FishKind::Sturgeon, FishKind::LumpFish}},
    MapInfo{"Atlantis_cn.png", {FishKind::Catfish, FishKind::Cuttlefish}},
    MapInfo{"PoseidonTemple_cn.png", {}},
    MapInfo{"Poseidon_s_Wrath_cn.png", {}},
};

// From the card's centre. A fifth fish takes the middle of the other four.
constexpr std::array kGroupPlaces{Vec2{0, 40}, Vec2{-44.64, -10}, Vec2{44.64, -10}, Vec2{0, -50}, Vec2{0, 2}};
constexpr std::array kPairPlaces{Vec2{30, 30}, Vec2{-40, -30}};

constexpr float kFishWidth = 65;
constexpr Vec2 kTitleOffset{0, -116};
constexpr Vec2 kChainOffset{0, -8.5};
constexpr Vec2 kPadlockOffset{0, -32};
constexpr int kChainTag = 20;
constexpr int kPadlockTag = 21;

}  // namespace

MapCard::MapCard(int map, MenuItem::Handler onTap) {
    auto porthole = Sprite::create(kPortholePicture);
    porthole->setScale(kPortholeScale);
    setContentSize(porthole->contentSize());
    setAnchor(anchor::kCenter);
    setTag(map);

    addChild(porthole, center());
    addChild(Sprite::create(formatText("smallmap%d.png", map + 1)), center());
    addChild(Sprite::create(GameHelper::localize(kMaps.at(map).title)), center() + kTitleOffset);
    addFish(map);

    auto button = MenuItem::create("map_shine.png", "", std::move(onTap));
    button->setPosition(center());
    addChild(MyMenu::create({button}), Vec2{});

    const DataManager& data = DataManager::sharedManager();
    if (!data.isUnlockBackGround(map)) addLock();
    if (data.getNowUseBackgroundType() == map) addInUseSparkle();
}

void MapCard::addFish(int map) {
    // at() throws for a number beyond the table, while an entry without fish leaves the card
    // without any.
    const std::vector<FishType>& kinds = kMaps.at(map).fish;
    // Two fish stand on a diagonal. Other numbers take the group places in order, so three fish
    // fill the top, the left and the right.
    const auto places =
        kinds.size() == kPairPlaces.size() ? std::span<const Vec2>(kPairPlaces) : kGroupPlaces;
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        // The fish is made just for its picture, which this reference keeps once the fish itself
        // is gone.
        const Ref<Sprite> body = GameFish::createWithFishType(kinds[i])->getFishSprite();
        // The dorado's picture is mostly the empty sweep of its tail.
        const float width = kinds[i] == FishKind::Dorado ? 2 * kFishWidth : kFishWidth;
        // Pictures of different sizes come out equally wide: one of 130 is scaled by 0.5, or by 1
        // if it is the dorado.
        body->setScale(width / body->width());
        addChild(body, center() + places[i]);
    }
}

void MapCard::addLock() {
    chain_ = addChild(Sprite::create("map_tl.png"), center() + kChainOffset, 0, kChainTag);
    padlock_ = addChild(Sprite::create("map_lock.png"), center() + kPadlockOffset, 0, kPadlockTag);
}

void MapCard::addInUseSparkle() {
    auto sparkle = addChild(ParticleSystemWithFile("change_background.plist"), center());
    sparkle->setPositions(ParticleSystem::Positions::Relative);
    sparkle->setScale(1.75f);
}

void MapCard::unlock() {
    // Nothing to do on a card without a lock, so a second call for the same map does no harm.
    if (!padlock_) return;
    // Emptying padlock_ here is what makes a later call stop at the check above.
    GameHelper::lockSpriteActionWithSprite(*std::exchange(padlock_, nullptr), 0.3f);
    // The chain hangs on for 2 s, then moves by -50 and fades within 0.5 s, and removes itself
    // from the card at 2.5 s.
    chain_->run(sequence(delay(2), spawn(moveBy(0.5f, {0, -50}), fadeOut(0.5f)), removeSelf()));
}

}  // namespace lagoon
