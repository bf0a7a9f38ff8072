/*
 * Builds the level-up board in one go, in the constructor, for the level that DataManager reports
 * at that moment; the level is then kept and not read again. Rewards come from levelReward and
 * levelCoinReward; getIconWithLevel turns them into a list of nodes, showUpgradeIconDisPlay
 * chooses the panels, and placeIcons sets the places. The close button only tells the delegate,
 * and updateBuildingUnlockData has to be called from outside. The banner ad lives as long as the
 * board: the constructor shows it and the destructor destroys it.
 */
#include "battle/bars/GameUpgradeLayer.h"

#include "battle/bars/bottom/MultipleBoard.h"
#include "battle/fish/GameFish.h"
#include "data/DataManager.h"
#include "foundation/helper/GameHelper.h"
#include "foundation/widgets/MaskLayer.h"

namespace lagoon {
namespace {

constexpr int kMaskTag = 101;
constexpr int kMaskOpacity = 180;
constexpr int kPanelDepth = 1;
constexpr int kChainDepth = 2;
constexpr int kPieceDepth = 3;
constexpr int kTextDepth = 4;
constexpr int kIconDepth = 5;

// Places on the canvas.
constexpr float kThisLevelX = 332;
constexpr float kNextLevelX = 628;
constexpr float kMiddleY = 303;
// Canvas y grows downwards, so the upper row has the smaller number.
constexpr float kUpperY = 273;
constexpr float kLowerY = 363;
constexpr float kPairSpread = 40;
constexpr Vec2 kTextPlace{480, 465};

constexpr float kTallestCannon = 54;  // points; any more would cover the heading

/// The contents that are buildings, in the order in which they claim a level.
constexpr std::array kBuildingContents{60, 63, 68, 71, 62, 58, 65, 70, 67};

Ref<Node> createCoinBadge(int coins) {
    auto badge = Sprite::create("reward_coinbg.png");
    badge->setScale(0.8f);
    badge
        ->addChild(GameHelper::createAtlasLabel(std::to_string(coins), "level_number.png", 20, 32, '0'),
                   {badge->width() / 2, 10})
        ->setAnchor(anchor::kCenter);
    return badge;
}

Ref<Node> createCannon(std::string_view picture, WeaponCode weapon) {
    auto cannon = Sprite::create(picture);
    const std::string level = std::to_string(GameHelper::getCannonLevel(weapon));
    cannon
        ->addChild(GameHelper::createAtlasLabel(level, "cannon_number.png", 17, 22, '0'),
                   cannon->center() + GameHelper::getNumOffset(weapon))
        ->setAnchor(GameHelper::getCannonAnchor(weapon));
    return cannon;
}

// Looks at the first exhibit alone. In the table only level 23 begins with a multiple, so only its
// icons are stacked.
bool isOnlyAMultiple(int level) { return levelReward(level).content.kind == LevelExhibit::Kind::Multiple; }

}  // namespace

GameUpgradeLayer::GameUpgradeLayer(GameUpgradeLayerDelegate* delegate)
    : delegate_(delegate), level_(DataManager::sharedManager().getUserLevel()) {
    // The mask lies at depth -1, behind everything else on the board, and darkens to its final
    // opacity in 0.2 seconds.
    addChild(MaskLayer::create(0, true, false), -1, kMaskTag)->run(fadeTo(0.2f, kMaskOpacity));
    addFrame();
    runUnlockActions();
    GameHelper::showBannerAtBuyLayer();
}

GameUpgradeLayer::~GameUpgradeLayer() { GameHelper::destroyBannerAd(); }

Ref<Sprite> GameUpgradeLayer::addPiece(std::string_view picture, float x, float y) {
    return addChild(Sprite::create(picture), GameHelper::myPos(x, y), kPieceDepth);
}

void GameUpgradeLayer::addFrame() {
    // The panel drops below the usual piece depth, so that the pieces added before and after it
    // are all drawn on top.
    addPiece("victory_textbg.png", 480, 343)->setDepth(kPanelDepth);
    addPiece("victory_02.png", 234, 158);
    addPiece("victory_02.png", 725, 158)->setFlipX(true);
    addPiece("victory_bg.png", 480, 118);
    addPiece("victory_01.png", 245, 116);
    addPiece("victory_01.png", 715, 116)->setFlipX(true);
    addPiece(GameHelper::localize("importantprompt_upgrade.png"), 480, 113);

    addPiece("victory_gotbg.png", kThisLevelX, kMiddleY);
    addPiece("victory_getbg.png", kNextLevelX, kMiddleY);
    addPiece("victory_text.png", kTextPlace.x, kTextPlace.y);
    // Past the last listed level the two panels hold this level's own box and coins, so the
    // headings for this level and the next are left out.
    if (level_ <= kLastListedLevel) {
        addPiece(GameHelper::localize("victory_got.png"), 329, 188);
        addPiece(GameHelper::localize("victory_get.png"), kNextLevelX, 188);
        addPiece("victory_03.png", 480, 304);
    }

    // The chain hangs between the panel and the pieces, which keeps the close button in front of
    // it.
    addPiece("chain.png", 822, 190)->setDepth(kChainDepth);
    addButton(*this, MenuItem::create("close.png", "close_click.png", [this] { closMenuClick(); }),
              GameHelper::myPos(850, 123), kPieceDepth);
}

void GameUpgradeLayer::runUnlockActions() {
    showUpgradeIconDisPlay(getIconWithLevel(level_), getIconWithLevel(level_ + 1));

    // Level 12 reads "upgradeInfo12" and is given 1000 coins to fill in; level 54 and all above it
    // share "upgradeInfo_box".
    const std::string key = "upgradeInfo" + (level_ <= kLastListedLevel ? std::to_string(level_) : "_box");
    const float width = GameHelper::isChinese() ? 239 : 258;
    addChild(
        Label::create(GameHelper::formatStringByKey(key, levelCoinReward(level_)), "Arial", 10, {width, 0}),
        GameHelper::myPos(kTextPlace.x, kTextPlace.y), kTextDepth);
}

// The order is fixed: first exhibit, coins, second exhibit. Empty exhibits are dropped, so a level
// with no second one ends with its coins, and showUpgradeIconDisPlay relies on that.
GameUpgradeLayer::Icons GameUpgradeLayer::getIconWithLevel(int level) {
    const LevelReward reward = levelReward(level);
    Icons icons{createExhibit(reward.content), createCoinBadge(levelCoinReward(level)),
                createExhibit(reward.second)};
    std::erase(icons, nullptr);
    return icons;
}

// Gives null for an empty exhibit, which getIconWithLevel then removes from its list.
Ref<Node> GameUpgradeLayer::createExhibit(const LevelExhibit& exhibit) {
    Ref<Node> node;
    using enum LevelExhibit::Kind;
    switch (exhibit.kind) {
        case None: return nullptr;
        case Picture: node = Sprite::create(exhibit.picture); break;
        case Fish: node = GameFish::createWithFishType(exhibit.number)->getFishSprite(); break;
        case Cannon: node = createCannon(exhibit.picture, WeaponCode{exhibit.number}); break;
        case Multiple: node = setMultiple(exhibit.number); break;
    }
    node->setScale(exhibit.scale);
    // The table's scale comes first and the limit after it, for cannons only.
    if (exhibit.kind == Cannon) node->shrinkToFit(kTallestCannon, kTallestCannon);
    // An anchor above the middle makes the node hang lower: a multiple, at 0.65, has more of its
    // plate below its place than above.
    node->setAnchor({0.5f, exhibit.anchorY});
    return node;
}

Ref<Node> GameUpgradeLayer::setMultiple(int multiple) {
    auto plate = Sprite::create(MultipleBoard::kPicture);
    MultipleBoard::letter(*plate, multiple);
    return plate;
}

void GameUpgradeLayer::showUpgradeIconDisPlay(const Icons& current, const Icons& next) {
    if (level_ <= kLastListedLevel) {
        placeIcons(current, kThisLevelX, isOnlyAMultiple(level_));
        placeIcons(next, kNextLevelX, isOnlyAMultiple(level_ + 1));
    } else {
        // All later levels are alike, so this one's box and coins have a panel each.
        placeIcons({current.front()}, kThisLevelX, false);
        // The last icon is the coin badge, because the lucky box reward has no second exhibit.
        placeIcons({current.back()}, kNextLevelX, false);
    }
}

// Two icons stand side by side, unless one is too wide for that; a third stands below them.
void GameUpgradeLayer::placeIcons(const Icons& icons, float canvasX, bool stacked) {
    const float left = canvasX - kPairSpread;
    const float right = canvasX + kPairSpread;
    // For three icons on the left panel the places are (292, 273), (372, 273) and (332, 363):
    // first exhibit, coins, then the second exhibit below.
    std::vector<Vec2> places{{left, kUpperY}, {right, kUpperY}, {canvasX, kLowerY}};
    if (icons.size() == 1) {
        places = {{canvasX, kMiddleY}};
    } else if (stacked) {
        // The multiple takes the lower place and the coins the upper one. There are just two
        // places here, so a level that begins with a multiple must not have a second exhibit.
        places = {{canvasX, kLowerY}, {canvasX, kUpperY}};
    } else if (icons.size() == 2) {
        places = {{left, kMiddleY}, {right, kMiddleY}};
    }
    // Each icon needs a place of the same index, so a fourth icon would need a fourth place above.
    for (std::size_t i = 0; i < icons.size(); ++i) {
        addChild(icons[i], GameHelper::myPos(places[i].x, places[i].y), kIconDepth);
    }
}

// The board does not remove itself. Nothing here touches it after the call, as the delegate may
// have let go of it by then.
void GameUpgradeLayer::closMenuClick() {
    if (delegate_) delegate_->gameUpgradeLayerDidFinish(*this);
}

void GameUpgradeLayer::updateBuildingUnlockData() const {
    // Each content is mapped to the level that opens it, and the search stops at the first match.
    // If two buildings claimed one level, only the earlier in the array would be queued.
    const auto content = std::ranges::find(kBuildingContents, level_, &GameHelper::levelToUnlockContent);
    if (content != kBuildingContents.end())
        DataManager::sharedManager().addBuildingToUnlockQueueByTag(*content);
}

}  // namespace lagoon
