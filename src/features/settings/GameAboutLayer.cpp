/*
 * Builds a centred board around a text fetched at run time, and takes it down again when its
 * button is pressed. The layout happens once, in the constructor: the text gets its version name,
 * the label is measured and wrapped, and the board is sized from the result. A text that changes
 * later therefore shows only in the next dialog made.
 */
#include "features/settings/GameAboutLayer.h"

#include <algorithm>

#include "economy/ui/PanelParts.h"
#include "features/common/CloseButtons.h"
#include "foundation/device/AndroidReturnController.h"
#include "foundation/device/UMengParameterLoader.h"

namespace lagoon {
namespace {

constexpr float kFontSize = GameHelper::isPad() ? 26 : 11;
constexpr float kWidestText = GameHelper::isPad() ? 363 : 170.5f;
constexpr float kTextSlack = 10;
constexpr Color kInk{254, 250, 191};

/// The text comes from outside, so it is never handed to a formatter.
std::string withVersion(std::string text) {
    constexpr std::string_view kPlaceholder = "%s";
    // Only the first placeholder is filled in, and a text without one passes through unchanged.
    const std::size_t place = text.find(kPlaceholder);
    if (place != std::string::npos) text.replace(place, kPlaceholder.size(), GameHelper::getVersionName());
    return text;
}

}  // namespace

GameAboutLayer::GameAboutLayer(GameSubLayerTag tag, Dictionary info, bool record)
    : GameSubLayer(tag, std::move(info), record) {
    setupDisplay();
}

std::string GameAboutLayer::getContent() { return UMengParameterLoader::load("game_about_content"); }

void GameAboutLayer::setupDisplay() {
    const auto label = Label::create(withVersion(getContent()), "Arial", kFontSize, kInk);
    // The label is made without a width limit, so its natural width is known here. On a phone, a
    // width of 100 becomes 110, while 300 is wrapped at 170.5. The board's size is worked out
    // afterwards, because wrapping changes the height.
    label->setDimensions({std::min(label->width() + kTextSlack, kWidestText), 0});

    const auto margin = static_cast<float>(GameHelper::charMapLegnth(44, 20, 10));
    const Size size{label->width() + 2 * margin, label->height() + 2 * margin};
    const auto board = panel::addBoard(*this, "boardBg.png", 16, size,
                                       GameHelper::getReferencePoint(ReferencePointType::Center));
    board->addChild(label, board->center());
    addSmallCloseButton(*board, "achievement_close", board->at(1.05f, 1), [this] { closeButtonClicked(); });
}

void GameAboutLayer::closeButtonClicked() {
    GameHelper::playButtonSound();
    AndroidReturnController::sharedController().close();
    removeFromParent();
}

}  // namespace lagoon
