// The bottom bars of the challenge and of duels, which count points or health where the battle counts coins.

#include "battle/bars/ButtonTitle.h"
#include "battle/bars/GameBottomLayer.h"

namespace lagoon {
namespace {

constexpr std::string_view kPlainBarPicture = "fort_4.png";
constexpr int kScoreDigits = 7;
constexpr int kImmediateFightLevel = 10;
constexpr float kFullEnergy = 100;

}  // namespace

void GameBottomLayer::initChallengeBottom() {
    // The bar comes first, because the buttons and the cannon take their places from it.
    addBar(kPlainBarPicture);
    addWeaponButtons();
    addCannon();
    addCannonSystemButton();

    auto scoreBoard = bar_->addChild(Sprite::create("tzs_fort_countbg.png"), bar_->at(0.76f, 0.18f));
    scoreBoard->addChild(Sprite::create(GameHelper::localize("tzs_score.png")), scoreBoard->at(0.17f, 0.5f));
    // With an empty text the padding is the whole label, so the score starts as seven zeros.
    auto score = GameHelper::createAtlasLabel(zeroStringWithString("", kScoreDigits), "tzs_num_score.png", 22,
                                              28, '0');
    score->setAnchor(anchor::kLeft);
    scoreBoard->addChild(score, scoreBoard->at(0.32f, 0.5f));

    addShopButton();
    addTitledButton("button_bag.png", "button_bag_cli.png", "name_bag", bar_->at(0.22f, 0.35f), [this] {
        if (delegate_) delegate_->bottomLayerBagClicked(Dictionary::none());
    });
    setMenuTitleVisible(button_title::areWanted());
    // Has an effect only after addWeaponButtons, as updateWeaponButtons returns at once while
    // there are no buttons.
    enableCannonLevelButton(true);
}

// Returns only the zeros that go in front, not the text itself: "42" at length 7 gives five zeros,
// and a text that is already long enough gives none.
std::string GameBottomLayer::zeroStringWithString(std::string_view text, int length) {
    return std::string(std::max(length - static_cast<int>(text.size()), 0), '0');
}

Ref<GameBottomLayer> GameBottomLayer::creatFightBottom(bool ownSide) {
    auto bottom = make<GameBottomLayer>(GameBottomType::Empty);
    bottom->initFightBottom(ownSide);
    return bottom;
}

Ref<GameBottomLayer> GameBottomLayer::createImmediateFightBottom() {
    auto bottom = creatFightBottom(true);
    // Must follow creatFightBottom, which makes the cannon that this call reaches.
    bottom->setCannonMaxLevel(kImmediateFightLevel);
    return bottom;
}

void GameBottomLayer::initFightBottom(bool ownSide) {
    addBar(kPlainBarPicture);
    addCannon();
    cannon_->setFreeShots(true);
    cannon_->setOwnCannon(ownSide);

    auto vial = bar_->addChild(Sprite::create("versus_bloodbg.png"), bar_->at(0.76f, 0.18f));
    vial->setRotation(90);
    auto blood = vial->addChild(Sprite::create("versus_blood.png"), vial->at(0.5f, 0));
    // Anchored at its base, the blood shrinks towards that end when updataFightBloodVolume scales
    // its height. The vial is turned by 90 degrees, so on screen the level moves sideways.
    blood->setAnchor(anchor::kBottom);
    vial->addChild(Sprite::create("versus_bloodtop.png"), vial->center());
    // Having a duel_ is what marks this as a duel's bar; the two methods below do nothing without
    // it.
    duel_ = Duel{.side = ownSide ? CapturedFishType::Own : CapturedFishType::Opponent, .blood = blood};
}

void GameBottomLayer::updataFightBloodVolume(float left, float full) {
    if (!duel_ || full <= 0) return;
    duel_->blood->run(sequence(fadeOut(0.5f), fadeIn(0.5f)));
    // 30 of 120 scales the blood to 0.25. The clamp keeps health below zero or above full from
    // flipping or overflowing the vial, and the check above rules out a division by zero.
    duel_->blood->setScaleY(std::clamp(left / full, 0.0f, 1.0f));
}

void GameBottomLayer::setFightOffEnergyValue(float gain) {
    if (!duel_) return;
    duel_->energy += gain;
    // Energy goes on growing while a super weapon is in flight, and the next gain after that fires
    // the torpedo. Firing resets it to 0, so 90 plus 15 leaves no surplus of 5.
    if (duel_->energy < kFullEnergy || superWeaponFlying_) return;
    duel_->energy = 0;
    switchSuperWeapon(SuperWeaponType::Torpedo);
    fireSuperWeaponAtTarget(GameHelper::getCenter(), false);
}

}  // namespace lagoon
