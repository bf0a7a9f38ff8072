/*
 * Draws the icon of a prize: a square with the prize's picture fitted into it and, for most kinds,
 * its quantity. The code and count first choose a picture, and the code then decides how the
 * quantity is shown: as a written amount, as a number badge or not at all. A code without a
 * picture gives an empty square, so the caller always has a node to place.
 */
#include "features/lottery/AwardIcon.h"

#include <algorithm>
#include <array>

#include "features/lottery/RewardItem.h"
#include "features/rewards/Trimmings.h"
#include "foundation/codes/WeaponCode.h"
#include "foundation/helper/GameHelper.h"
#include "foundation/widgets/KvBadgeNumber.h"

namespace lagoon {
namespace {

// The picture of a code, from `leastCount` up. A code's rows are in ascending order.
struct Picture {
    int code;
    std::string_view name;
    int leastCount = 0;
};

// clang-format off
constexpr auto kPictures = std::to_array<Picture>({
    {0, "laser_shelf.png"},  {1, "sword_shelf.png"},     {2, "pause_shelf.png"},  {3, "speedup_shelf.png"},
    {4, "ball_shelf.png"},   {5, "penetrate_shelf.png"}, {6, "copy2_shelf.png"},  {7, "copy3_shelf.png"},
    {8, "copy3_shelf.png"},  {9, "up1_shelf.png"},       {10, "up2_shelf.png"},   {11, "up3_shelf.png"},
    {12, "up4_shelf.png"},   {13, "up5_shelf.png"},      {14, "copy3_shelf.png"}, {15, "copy3_shelf.png"},
    {16, "copy3_shelf.png"}, {17, "copy3_shelf.png"},    {18, "up4_shelf.png"},   {19, "up4_shelf.png"},

    {105, "card_ball.png"}, {107, "card_copy2.png"}, {201, "card_up2.png"},
    {202, "card_up4.png"},  {210, "card_up1.png"},   {211, "card_up3.png"},

    {301, "sharkbait_shelf.png"},            {302, "supershark_shelf.png"},
    {303, "shark_parading_shelf.png"},       {304, "whalebait_shelf.png"},
    {305, "superwhale_shelf.png"},           {306, "whale_parading_shelf.png"},
    {307, "whale_shark_parading_shelf.png"}, {308, "golden_fish_parading_shelf.png"},
    {501, "energy_shelf.png"},               {502, "superenergy_shelf.png"},

    {1001, "award_coin.png"},    {1001, "award_coin_bg.png", 100}, {1001, "award_coin_bg2.png", 5001},
    {1002, "adward_1diabg.png"}, {1002, "adward_10diabg.png", 51}, {1002, "adward_100diabg.png", 101},
    {1005, "gem_shelf.png"},     {1005, "gem11_shelf.png", 50},
    {1003, "importantprompt_zdb.png"}, {1004, "exp_shelf.png"}, {1006, "engine_oil_shelf.png"},

    {1201, "torpedo.png"}, {1202, "net.png"}, {1203, "tide.png"}, {1204, "shark.png"},
});
// clang-format on

// A square is 50 points wide, and the icon is shown at half size.
constexpr float kPictureSize = 82;
constexpr float kAmountWidth = 88;
constexpr int kThousand = 1000;
constexpr int kTenThousand = 10000;
constexpr int kFirstCannon = 1401;
constexpr int kLastCannon = 1426;
constexpr int kCannonLevel = 7;

// This takes in the whole range, including codes that have no row in the table.
bool isSuperWeapon(int code) { return code >= 1200 && code <= 1299; }
bool isCannon(int code) { return code >= kFirstCannon && code <= kLastCannon; }

Ref<Sprite> cannonPicture(int code) {
    const std::string name = GameHelper::propNamneWithTypeAndNumber("newWeapon", code);
    if (name.empty()) return nullptr;
    auto cannon = Sprite::create(name);
    const auto weapon = static_cast<WeaponCode>(code);
    // Every cannon is shown with the same level, whatever the count.
    const auto level =
        GameHelper::createAtlasLabel(std::to_string(kCannonLevel), "cannon_number.png", 17, 22, '0');
    level->setAnchor(GameHelper::getCannonAnchor(weapon));
    cannon->addChild(level, cannon->center() + GameHelper::getNumOffset(weapon));
    return cannon;
}

Ref<Sprite> prizePicture(int code, int count) {
    if (isCannon(code)) return cannonPicture(code);
    if (code >= prize::kFirstBadge && code <= prize::kLastBadge) {
        return Sprite::create(GameHelper::propNamneWithTypeAndNumber("badge", code));
    }
    // The search runs from the end, so the highest threshold reached wins: 150 of code 1001 passes
    // over the 5001 row and takes the one from 100. This is why the rows must ascend. A negative
    // count matches nothing.
    const auto row = std::find_if(kPictures.rbegin(), kPictures.rend(), [&](const Picture& picture) {
        return picture.code == code && picture.leastCount <= count;
    });
    return row == kPictures.rend() ? nullptr : Sprite::create(row->name);
}

Ref<Node> digits(std::string_view text) {
    // The character map starts at '.', which lets the same picture supply the decimal point as
    // well as the digits.
    return CharMapLabel::create(text, "award_number.png", {15, 21}, '.');
}

// Large sums are given to one decimal, in ten thousands in Chinese (万) and in thousands elsewhere (K), as
// each language's readers count.
Ref<Node> amountLabel(int count) {
    if (count < kTenThousand) return makeRow({digits(std::to_string(count))});
    const int unit = GameHelper::isChinese() ? kTenThousand : kThousand;
    // The division cuts off and never rounds up. 12345 gives 12 in Chinese, shown as 1.2, and 123
    // elsewhere, shown as 12.3; 20000 in Chinese gives 20 and is shown as a plain 2.
    const int tenths = count / (unit / 10);
    const std::string text =
        tenths % 10 == 0 ? std::to_string(tenths / 10) : formatText("%d.%d", tenths / 10, tenths % 10);
    return makeRow({digits(text), Sprite::create(GameHelper::localize("award_w_cn.png"))}, 0);
}

}  // namespace

Ref<Node> generateAwardIcon(int code, int count) {
    auto icon = Sprite::create(Size{kPictureSize, kPictureSize});
    icon->setScale(kAwardIconScale);
    const auto picture = prizePicture(code, count);
    if (!picture) return icon;

    // The longer side is brought to 82, so 164 by 100 becomes 82 by 50. The 1 keeps an empty
    // picture from causing a division by zero.
    picture->setScale(kPictureSize / std::max({picture->width(), picture->height(), 1.0f}));
    icon->addChild(picture, icon->center());

    if (code == prize::kCoins || code == prize::kDiamonds || code == prize::kExperience) {
        // These three make room for the amount beneath them: the fitted picture shrinks to 85
        // percent and moves up, and a long amount is narrowed to fit.
        picture->setScale(picture->scale() * 0.85f);
        picture->setPosition(icon->at(0.5f, 0.6f));
        icon->addChild(amountLabel(count), icon->at(0.5f, 0.1f))->shrinkToFit(kAmountWidth);
    } else if (!isSuperWeapon(code) && !isCannon(code)) {
        // Other prizes carry their count at the upper right. Super weapons and cannons show none.
        icon->addChild(KvBadgeNumber::createWithCount(count), icon->at(0.82f, 0.84f))->setScale(1.6f);
    }
    return icon;
}

}  // namespace lagoon
