/*
 * Shows a running prop's icon beside a count of shots or seconds. The count is kept in left_, and
 * refresh turns it into the label's text and has the plate rebuilt when the text changes length.
 * Whether the type is a timer decides the glyph strip, the text format and the plate alike. The
 * board has no clock of its own: its owner calls updateNumber for each step.
 */
#include "battle/bars/ProCountBoard.h"

#include <array>

#include "foundation/helper/GameHelper.h"
#include "foundation/widgets/HXFitSprite.h"

namespace lagoon {
namespace {

// Indexed by the number of the PropType, so the order must follow that enum.
constexpr std::array<std::string_view, kPropTypeCount> kIcons{
    "laser.png",      "sword.png",     "pause.png",      "speedup.png",       "ball.png",
    "penetrate.png",  "copy2.png",     "copy3.png",      "crazymedicine.png", "up1_shelf.png",
    "up2_shelf.png",  "up3_shelf.png", "up4_shelf.png",  "up5_shelf.png",     "double.png",
    "fourfold.png",   "eightfold.png", "whiteshark.png", "up6_shelf.png",     "prop_icon_cannon_level_40.png",
    "pause.png",      "sgp.png",       "hole.png",       "bolang.png",        "mozhi.png",
    "whiteshark.png", "laser.png",     "speedup.png",
};

constexpr Vec2 kIconPlace{19, 20};
constexpr float kIconSocket = 30;
constexpr Vec2 kLabelPlace{37.5, 20};
constexpr int kLabelTag = 10;
constexpr int kCounterGlyphWidth = 22;  // pixels, as are the next two
constexpr int kTimerGlyphWidth = 12;
constexpr int kGlyphHeight = 28;
constexpr HorizontalInsets kCounterPlateEnds{42, 15};
constexpr float kCounterPlateWithoutDigits = 45;

}  // namespace

Ref<ProCountBoard> ProCountBoard::create(int count, PropType type, bool isCard) {
    // This type is let through before the range check and never counts as a card, so its icon
    // comes from iconNameWithPropType.
    if (type == kCandyCannonBoard) return make<ProCountBoard>(count, type, false);
    if (toInt(type) < -1 || toInt(type) > kPropTypeCount || count < 0) return nullptr;
    return make<ProCountBoard>(count, type, isCard);
}

ProCountBoard::ProCountBoard(int count, PropType type, bool isCard)
    : type_(type), left_(count), isCard_(isCard) {
    // The label must exist before refresh, which reads its text and measures it. The timer's strip
    // starts at 'a' because its text is spelt in letters.
    label_ =
        isTimer()
            ? GameHelper::createAtlasLabel("", "count_number_red.png", kTimerGlyphWidth, kGlyphHeight, 'a')
            : GameHelper::createAtlasLabel("", "count_number.png", kCounterGlyphWidth, kGlyphHeight, '0');
    label_->setAnchor(anchor::kLeft);
    addChild(label_, kLabelPlace, 0, kLabelTag);
    addIcon();
    setAnchor(anchor::kLeft);
    refresh();
}

// Timers are found by exclusion, so a new prop that counts shots has to be added here.
bool ProCountBoard::isTimer(PropType type) {
    return type != PropType::Laser && type != PropType::Ball && type != PropType::PenetratingBall;
}

std::string_view ProCountBoard::iconNameWithPropType(PropType type) {
    if (type == kCandyCannonBoard) return "cannon_41.png";
    return isPropCode(toInt(type)) ? kIcons.at(toInt(type)) : "";
}

void ProCountBoard::addIcon() {
    Ref<Sprite> icon;
    if (isCard_) {
        icon = GameHelper::getNewWeaponSprWithCode(GameHelper::getWeaponTypeWithPropType(type_));
    } else if (const std::string_view picture = iconNameWithPropType(type_); !picture.empty()) {
        icon = Sprite::create(picture);
    }
    // A type without a picture still gets a working board, only with no icon.
    if (!icon) return;
    icon->shrinkToFit(kIconSocket, kIconSocket);
    addChild(icon, kIconPlace);
}

void ProCountBoard::refresh() {
    const std::size_t lengthBefore = label_->text().size();
    label_->setText(isTimer() ? timeStringWithSeconds(left_) : formatText("%03d", left_));
    // The label starts empty, so the first refresh always builds a plate. After that a counter
    // rebuilds when it goes from 999 to 1000, while a timer keeps its nine characters up to 99
    // minutes and 59 seconds.
    if (label_->text().size() != lengthBefore) creatBoardSprite();
}

// A counter's plate grows with its digits.
void ProCountBoard::creatBoardSprite() {
    if (plate_) plate_->removeFromParent();
    // A label 33 wide gives 33 * 1.1 + 45 = 81.3, cut to 81. A timer ignores this, as its plate is
    // a fixed picture.
    const float width = std::trunc(label_->boundingBox().size.width * 1.1f + kCounterPlateWithoutDigits);
    plate_ =
        isTimer() ? Sprite::create("bg2.png") : HXFitSprite::create("statprop.png", kCounterPlateEnds, width);
    // The board takes the plate's size first, since center() on the next line depends on it.
    setContentSize(plate_->contentSize());
    addChild(plate_, center(), -1);
}

void ProCountBoard::updateWithNumber(int count) {
    if (count < 0) return;
    left_ = count;
    refresh();
}

void ProCountBoard::addNumber(int delta) {
    if (delta >= 0) updateWithNumber(left_ + delta);
}

bool ProCountBoard::updateNumber() {
    numberOffset(-1);
    // When the count goes from 1 to 0 the label is not redrawn, so it still reads 1 as the caller
    // learns that the board has run out.
    if (left_ < 1 || !enabled_) return false;
    refresh();
    return true;
}

std::string ProCountBoard::timeStringWithSeconds(int seconds) {
    // 75 seconds is "01" and "15", spelt "bcde", then 'a' for the colon, then "delm".
    return codeStringWithNumberString(formatText("%02d", seconds / 60)) + 'a' +
           codeStringWithNumberString(formatText("%02d", seconds % 60));
}

std::string ProCountBoard::codeStringWithNumberString(std::string_view digits) {
    std::string cells;
    for (const char digit : digits) {
        if (digit < '0' || digit > '9') continue;
        // Digit 0 takes the cells 'b' and 'c', digit 9 takes 't' and 'u'; 'a' stays free for the
        // colon.
        const char leftHalf = static_cast<char>('b' + 2 * (digit - '0'));
        cells += {leftHalf, static_cast<char>(leftHalf + 1)};
    }
    return cells;
}

}  // namespace lagoon
