/*
 * Slides a message through a clipped window from right to left, as many times as the broadcast
 * asks, and reports the start and the end to its caller. The message is built from markup as a row
 * of labels. The backgrounds start out transparent and are faded in and out by type. festiveFrame_
 * is set just on the top line, and the code uses it to tell that line from the others.
 */
#include "net/broadcast/BroadcastLine.h"

#include "engine/ui/ScrollView.h"
#include "foundation/helper/GameHelper.h"
#include "foundation/text/GumboUtil.h"
#include "foundation/widgets/HXFitSprite.h"

namespace lagoon {
namespace {

constexpr Size kTopWindow{270, 15};
constexpr Size kLowerWindow{365, 15};
constexpr float kLowerWidth = 378;
constexpr float kLowerEnds = 12;
constexpr float kPointsPerSecond = 60;
constexpr float kRunOut = 20;
constexpr float kFadeSeconds = 0.2f;
constexpr int kFadeAction = 1000;
constexpr int kFestiveAction = 1001;
/// The size comes from the server; nothing larger could be read through the window.
constexpr float kLargestFont = 40;

void fade(const Ref<Node>& background, bool shown) {
    if (!background) return;
    // Ends a fade still under way, so that two don't pull at the same opacity.
    background->stopAction(kFadeAction);
    background->run(fadeTo(kFadeSeconds, shown ? kOpaque : 0), kFadeAction);
}

Color colorOf(const GumboUtil::TextInfo& run) {
    const int packed = GumboUtil::getColor(run.color);
    // Red lies in the lowest byte: 0x102030 gives red 48, green 32, blue 16.
    return {packed & 0xff, packed >> 8 & 0xff, packed >> 16 & 0xff};
}

}  // namespace

BroadcastLine::BroadcastLine(bool isTop) {
    if (isTop) {
        ground_ = addChild(Sprite::create("broadcast_black.png"));
        plainFrame_ = addChild(Sprite::create("broadcast_normal.png"));
        festiveFrame_ = addChild(Sprite::create("broadcast_high-1.png"));
    } else {
        ground_ = addChild(HXFitSprite::createScaleSprite(HXFitSprite::Mode::Sideways, "broadcast_bg.png",
                                                          {kLowerEnds, kLowerEnds, 0, 0}, {kLowerWidth, 0}));
    }
    // Must run before the window is added: at this point the children are just the backgrounds,
    // and the window has to stay visible.
    for (const Ref<Node>& background : children()) background->setOpacity(0);

    const Size size = isTop ? kTopWindow : kLowerWindow;
    // Centres the window on the line's origin; the top one, 270 by 15, sits at (-135, -8.25), a
    // little lower than its middle.
    const auto window = addChild(make<ScrollView>(size, ScrollView::Direction::Horizontal),
                                 -size.at(0.5f, isTop ? 0.55f : 0.5f));
    window->setTouchEnabled(false);
    strip_ = window->container();
}

void BroadcastLine::scroll(const Broadcast& broadcast, std::function<void()> began,
                           std::function<void()> ended) {
    strip_->removeAllChildren();
    const Vec2 start = strip_->at(1, 0.5f);
    const auto text = strip_->addChild(generateBroadcastSprite(broadcast.content), start);
    text->setAnchor(anchor::kLeft);

    // The text hangs by its left edge, so it is out of sight at minus its width, and runs 20
    // points further. From x = 365, a text 200 wide ends at -220: 585 points, or 9.75 seconds.
    const Vec2 end{-text->width() - kRunOut, start.y};
    const float seconds = (start.x - end.x) / kPointsPerSecond;
    const Action pass = sequence(place(start), moveTo(seconds, end));
    // The two calls stand outside the repeat, so they come once for the whole run and not once per
    // pass.
    text->run(
        sequence(call(std::move(began)), repeat(pass, broadcast.passes(seconds)), call(std::move(ended))));
    changeBroadcastBackgroundDisplay(festiveFrame_ ? broadcast.bgType : kPlain);
}

void BroadcastLine::changeBroadcastBackgroundDisplay(int bgType) {
    enableTopBroadcastBackgroundAnimation(bgType == kFestive);
    // An unknown type stops the festive animation but leaves the backgrounds as they are. For a
    // lower line, kFestive is out of range too.
    if (bgType < kHidden || bgType > (festiveFrame_ ? kFestive : kPlain)) return;
    fade(ground_, bgType != kHidden);
    fade(plainFrame_, bgType == kPlain);
    fade(festiveFrame_, bgType == kFestive);
}

void BroadcastLine::enableTopBroadcastBackgroundAnimation(bool on) {
    if (!festiveFrame_) return;
    // Stopped first in either case, so that two festive messages in a row don't run the animation
    // twice.
    festiveFrame_->stopAction(kFestiveAction);
    if (on)
        festiveFrame_->run(GameHelper::frameActionByFormatName("broadcast_high-%d.png", 4, 0.6f, 0),
                           kFestiveAction);
}

Ref<Sprite> BroadcastLine::generateBroadcastSprite(std::string_view markup) {
    const auto sprite = Sprite::create();
    Size size;
    for (const GumboUtil::TextInfo& run : GumboUtil::getStringAndAttribute(markup)) {
        const float fontSize = std::clamp<float>(IntValueFromString(run.size), 1, kLargestFont);
        const auto label =
            sprite->addChild(Label::create(run.text, "Arial", fontSize, colorOf(run)), {size.width, 0});
        label->setAnchor(anchor::kLeft);
        size = {size.width + label->width(), std::max(size.height, label->height())};
    }
    sprite->setContentSize(size);
    // A second pass, because the height of the tallest run is known only after the last one.
    for (const Ref<Node>& label : sprite->children()) label->setPositionY(size.height / 2);
    return sprite;
}

}  // namespace lagoon
