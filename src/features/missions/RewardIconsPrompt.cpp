/*
 * Shows a row of reward icons between two texts on a board that fades in over a darkening mask.
 * The constructor does all the building, and the board's close button starts a fade at whose end
 * the prompt leaves its parent.
 */
#include "features/missions/RewardIconsPrompt.h"

#include "features/missions/PromptBoard.h"
#include "features/rewards/Trimmings.h"
#include "foundation/Constants.h"
#include "foundation/helper/GameHelper.h"

namespace lagoon {
namespace {

constexpr int kShade = 120;
constexpr float kFadeSeconds = 0.3f;
constexpr float kGap = 8;

Ref<Node> iconRow() {
    const auto daily = Sprite::create("button_bg.png");
    // The gift picture is a child of the button background, so the row treats the two as one icon.
    daily->addChild(makeSprite("daily_libao2_1.png", 0.5f), daily->center());
    return makeRow({Sprite::create("tzs_pkicon.png"), Sprite::create("versus_icon.png"),
                    makeSprite("button_ranking.png", 0.6f), daily},
                   kGap);
}

}  // namespace

RewardIconsPrompt::RewardIconsPrompt() : MaskLayer(color::kBlack, 0, DesignResolutionSize) {
    const auto icons = iconRow();
    const auto text = [&](std::string_view key, TextAlignment alignment) {
        // Texts wrap at the width of the icon row, so that row alone sets the board's width.
        return Label::create(GameHelper::getStringByKey(key), "Aria", 12, Size{icons->width(), 0}, alignment);
    };
    const auto board =
        PromptBoard::create("boardBg.png", icons->width() + 2 * PromptBoard::kMargin,
                            {{text("daily_mission_reward_tips1", TextAlignment::Left)},
                             {icons, kGap},
                             {text("daily_mission_reward_tips2", TextAlignment::Center), kGap}});
    board->addCloseButton([this] { closeRewardIcons(); });
    addChild(board, GameHelper::getCenter());

    // Board and mask fade separately because they end at different values: the board opaque, the
    // mask at 120.
    GameHelper::setOpacityRecursive(board.get(), 0, 0);
    GameHelper::setOpacityRecursive(board.get(), kOpaque, kFadeSeconds);
    run(fadeTo(kFadeSeconds, kShade));
}

void RewardIconsPrompt::closeRewardIcons() {
    GameHelper::playButtonSound();
    // Removal waits for the end of the fade, and it may release this object, so nothing should
    // follow it in the callback.
    GameHelper::setOpacityRecursive(this, 0, kFadeSeconds, [this] { removeFromParent(); });
}

}  // namespace lagoon
