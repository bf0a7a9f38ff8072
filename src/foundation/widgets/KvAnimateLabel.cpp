/*
 * Counts a label from the number it shows to a new one. setValue stores the target, fixes the step
 * and starts the timer; updateLogic then adds the step on each tick, rewrites the label and stops
 * the timer on arrival.
 */
#include "foundation/widgets/KvAnimateLabel.h"

#include "foundation/text/ValueText.h"

namespace lagoon {
namespace {

constexpr std::string_view kRollTimer = "roll";

/// A change of up to `largest` takes about this many frames.
struct Pace {
    std::int64_t largest;
    int frames;
};
// Must stay sorted by `largest` for the binary search, and the INT64_MAX entry ensures that a
// match is found.
constexpr Pace kPaces[] = {{100, 20},   {500, 25},   {1000, 30},    {5000, 40},
                           {10000, 50}, {50000, 60}, {1000000, 70}, {INT64_MAX, 80}};

}  // namespace

KvAnimateLabel::KvAnimateLabel(Ref<TextNode> label)
    : label_(std::move(label)), value_(label_->text()), shown_(IntValueFromString(value_)), target_(shown_) {
    setAnchor(anchor::kCenter);
    setTintsChildren(true);
    label_->setAnchor(anchor::kCenter);
    addChild(label_, 0, kLabelTag);
}

Ref<KvAnimateLabel> KvAnimateLabel::createAnimateWithLabelAtlas(Ref<CharMapLabel> label) {
    return make<KvAnimateLabel>(std::move(label));
}

Ref<KvAnimateLabel> KvAnimateLabel::createAnimateWithLabelTTF(Ref<Label> label) {
    return make<KvAnimateLabel>(std::move(label));
}

void KvAnimateLabel::setValue(std::string_view text) {
    const int value = IntValueFromString(text);
    // Compared with the target and not with the number on show, so repeating a value in mid-roll
    // does not disturb it.
    if (value == target_) return;
    value_ = text;
    target_ = value;
    // Needs the new target, and starts from the number on show, so a roll can be redirected
    // halfway.
    step_ = caculateDeltaValue();
    schedule(kRollTimer, 0, [this] { updateLogic(); });
}

void KvAnimateLabel::setValue(int value) { setValue(StringFromIntValue(value)); }

std::int64_t KvAnimateLabel::caculateDeltaValue() const {
    const std::int64_t change = target_ - shown_;
    // A change of 250 falls under 500 and its 25 frames, which makes a step of 10. A change of 7
    // divides to 0 and is raised to 1, or the roll would never end.
    const std::int64_t step =
        change / std::ranges::lower_bound(kPaces, std::abs(change), {}, &Pace::largest)->frames;
    return step != 0 ? step : std::clamp<std::int64_t>(change, -1, 1);
}

void KvAnimateLabel::updateLogic() {
    // The last step lands on the target itself, which absorbs what the division left over.
    shown_ = std::abs(step_) < std::abs(target_ - shown_) ? shown_ + step_ : target_;
    updateDisplay();
    if (shown_ == target_) unschedule(kRollTimer);
}

void KvAnimateLabel::updateDisplay() { label_->setText(formatText(format_, shown_)); }

}  // namespace lagoon
