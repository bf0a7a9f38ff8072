/*
 * Shows one gift with its items, two prices and a buy button, and counts down the seconds it has
 * left. The remaining time is read from the clock once, at construction; after that a one-second
 * schedule lowers timeLeft_ and rewrites the label. The constructor must therefore run addTitle,
 * which creates countdown_, before the schedule starts. isOpen uses the same time calculation, so
 * a caller can test a gift before making its page.
 */
#include "features/rewards/pages/LevelLimitedPage.h"

#include <array>

#include "data/gifts/GiftItem.h"
#include "economy/props/PropController.h"
#include "features/rewards/RewardTabId.h"
#include "features/rewards/Trimmings.h"
#include "foundation/helper/GameHelper.h"
#include "foundation/helper/NodeShorthands.h"
#include "foundation/text/ValueText.h"

namespace lagoon {
namespace {

// Places are on the canvas.
constexpr float kMiddleX = 562;
constexpr float kItemPitch = 194;
constexpr int kItemsInRow = 3;
constexpr std::array<Vec2, 4> kLamps{{{284, 380}, {464, 369}, {658, 351}, {838, 357}}};

// intime is the moment the gift ends, on the same clock as now(); the result is zero or negative
// once it has passed.
int secondsLeft(const ActivityEntry& gift) {
    return static_cast<int>(LongValueFromString(gift.fields["intime"]) - Clock::now());
}

}  // namespace

LevelLimitedPage::LevelLimitedPage(const ActivityEntry& gift, EntryHandler onBuy,
                                   std::function<void()> onExpired)
    : onExpired_(std::move(onExpired)), timeLeft_(secondsLeft(gift)) {
    addChild(NineSlice::create("Transparent-board.png", Insets::all(10), {340, 196}),
             GameHelper::myPos(563, 415));
    addSprite("xslb_bg.png", 560, 331, 1, 0, *this);
    addLampAndRun();
    addTitle(levelOfLimitedGift(gift.index));
    addItems(gift.content());
    addPrices(gift);

    // The button keeps its own handler and copy of the gift, since the constructor's parameters
    // are gone by the time it is tapped.
    const auto buy = MenuItem::create("ym_rec.png", "ym_rec_cli.png", "ym_rec_gray.png",
                                      [onBuy = std::move(onBuy), gift] { onBuy(gift); });
    addCaption(*buy, GameHelper::getStringByKey("buy_now"), 16, color::kBlack);
    addActionButton(*this, buy, GameHelper::myPos(560, 540));

    schedule("countdown", 1, [this] { scheduleTimer(); });
}

bool LevelLimitedPage::isOpen(const ActivityInfo& info, int index) {
    // The bounds are tested first, so the entry is read only when the index is valid. An index of
    // -1, or one equal to the size, gives false.
    return index >= 0 && index < std::ssize(info.entries()) && secondsLeft(info.entries()[index]) > 0;
}

void LevelLimitedPage::addTitle(int level) {
    addSprite("speedup_shelf.png", 320, 160, 0.8f, 0, *this);
    addSprite(formatText("xslb_title%d.png", level), 450, 138, 1, 0, *this);
    addSprite(GameHelper::localize("xslb_title.png"), 650, 138, 1, 0, *this);

    countdown_ =
        GameHelper::createAtlasLabel(changeToTimeStr(timeLeft_), "tzs_num_time_red.png", 22, 32, '0');
    const auto notice =
        Label::create(GameHelper::getStringByKey("gift_will_past"), "Arial", 13, Color{245, 247, 123});
    addChild(makeRow({notice, countdown_}, 6), GameHelper::myPos(610, 198));
}

void LevelLimitedPage::addItems(const Array& content) {
    int place = 0;
    for (const GiftItem& item : giftItems(content)) {
        // The column runs -1, 0, 1, which puts the first three items at 368, 562 and 756.
        const float x = kMiddleX + (place++ % kItemsInRow - 1) * kItemPitch;
        addSprite("yunying_titlebg.png", x, 331, 0.8f, 0, *this);
        addSprite(PropController::getPropIcon(item.kind, item.code), x, 316, 1, 0, *this)
            ->shrinkToFit(52, 52);
        addLabelTTF(formatText("X%d", item.count), x, 383, "Arial", 16, {255, 216, 0}, *this)
            ->shrinkToFit(68);
    }
}

void LevelLimitedPage::addLampAndRun() {
    for (float x : {252, 874}) addSprite("axis.png", x, 223, 1, 90, *this);
    const auto garland = addSprite("xslb_tl.png", 563, 382, 1, 0, *this);
    // Shows only a strip of the picture, 280 wide from x 70, at its full height.
    garland->setTextureRect({70, 0, 280, garland->height()});
    // Every second lamp runs its frames backwards, so that neighbours show different frames.
    for (std::size_t i = 0; i < kLamps.size(); ++i) {
        addChild(makeLamp(LampColor::Red, 0.2f, 0, i % 2 == 1), onCanvas(kLamps[i]), 1)->setScale(0.5f);
    }
}

void LevelLimitedPage::addPrices(const ActivityEntry& gift) {
    const auto price = [&](std::string_view key, std::string_view field, std::string_view font) {
        return makeRow({Label::create(GameHelper::formatStringByKey(key, gift.number(field)), font, 14, kInk),
                        makeSprite("diamond_l.png", 0.7f)});
    };
    addChild(parchment({278, 71.5f}), GameHelper::myPos(560, 506));
    addSprite("Arrow.png", 560, 472, 2, 180, *this);
    // The old price is anchored at its right end and the new one at its left, so longer numbers
    // grow away from the arrow at 560.
    addChild(price("original_price", "value", "Arial"), GameHelper::myPos(520, 472))
        ->setAnchor(anchor::kRight);
    addChild(price("now_price", "price", "Helvetica-Bold"), GameHelper::myPos(600, 472))
        ->setAnchor(anchor::kLeft);
}

// Counts ticks and does not read the clock again. The callback comes last, since it may lead to
// this page being replaced; from zero on it is called at each tick for as long as the page stays.
void LevelLimitedPage::scheduleTimer() {
    countdown_->setText(changeToTimeStr(--timeLeft_));
    if (timeLeft_ <= 0) onExpired_();
}

}  // namespace lagoon
