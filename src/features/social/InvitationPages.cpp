/*
 * Builds the gift page and the rules page of the invitation screen. Both start from
 * makeModalPage(), get their pictures and texts, and put the caller's handler on a button. They
 * are returned without a parent, so the caller attaches them. Nothing here pays a gift or closes a
 * page: that is left to the handlers.
 */
#include "features/social/InvitationPages.h"

#include <array>

#include "economy/ui/PanelParts.h"
#include "features/common/CloseButtons.h"
#include "foundation/widgets/MaskLayer.h"

namespace lagoon {
namespace {

using panel::addPicture;
using panel::addText;
using panel::fromCenter;
using Extra = InvitationGift::Extra;

constexpr std::string_view kBadgePicture = "change_bg.png";
constexpr std::string_view kEnergyCardsPicture = "reward_energycard.png";
constexpr std::string_view kBadgeCardsPicture = "reward_badgecard.png";
constexpr std::string_view kGiftBoardPicture = " ";

// Both heights count from the middle of the screen, but textY is the upper edge of the text and
// pictureY the centre of the picture. In the first rule the text thus begins 115 - 74 = 41 points
// above the picture's centre.
struct Rule {
    std::string_view picture;
    float scale;
    float pictureY;
    std::string_view textKey;
    float textY;
};

constexpr std::array kRules{
    Rule{kBadgePicture, 0.4f, 74, "gift_code_detail_rules_1", 115},
    Rule{kEnergyCardsPicture, 1, -40, "gift_code_detail_rules_2", 5},
    Rule{kBadgeCardsPicture, 1, -150, "gift_code_detail_rules_3", -106},
};

// The page must not vanish at a touch, since its removal belongs with the work of the caller's
// handler, such as paying the gift.
Ref<Layer> makeModalPage() { return MaskLayer::create(0, /*swallow=*/true, /*removeOnTouch=*/false); }

void addGiftPictures(Node& page, const InvitationGift& gift) {
    if (gift.extra == Extra::None) {
        if (!gift.coinPicture.empty()) addPicture(page, gift.coinPicture, fromCenter(0, -55), 0.5f);
        return;
    }
    // With an extra, the coins stand on the left and the extra on the right. The coin picture is
    // not tested for being empty here, so a gift with an extra has to name one, as each row of the
    // fixed gifts does.
    addPicture(page, gift.coinPicture, fromCenter(-57, -64));
    if (gift.extra == Extra::Badge) {
        addPicture(page, kBadgePicture, fromCenter(56, -60), 0.5f);
    } else {
        // Only the two kinds of cards get this far. A new Extra would show the badge cards unless
        // it gets a branch of its own.
        addPicture(page, gift.extra == Extra::EnergyCards ? kEnergyCardsPicture : kBadgeCardsPicture,
                   fromCenter(56, -70));
    }
}

}  // namespace

Ref<Layer> makeInvitationGiftPage(const InvitationGift& gift, MenuItem::Handler take) {
    auto page = makeModalPage();
    if (SpriteFrames::find(kGiftBoardPicture)) addPicture(*page, kGiftBoardPicture, fromCenter(0, 36));
    addGiftPictures(*page, gift);
    addText(*page, gift.text, {.size = 12, .color = color::kBlack, .width = 110}, fromCenter(0, 56));
    addText(*page, panel::text("invite_succeed"),
            {.size = panel::byLanguage(14.0f, 11.0f),
             .color = {77, 42, 0},
             .anchor = anchor::kBottomLeft,
             .width = 140},
            page->at(0.45f, 0.74f));
    addButton(*page, GameHelper::captionedButton("anbg3", "achievement_get", std::move(take)),
              fromCenter(0, -152));
    addButton(*page, MenuItem::create("button_screen.png", "button_screen_click.png", nullptr),
              fromCenter(432, 274), 5);
    return page;
}

Ref<Layer> makeInvitationRulesPage(const MenuItem::Handler& close) {
    auto page = makeModalPage();
    addPicture(*page, "invite_rulebg2.png", fromCenter(2, -13));
    addText(*page, panel::text("gift_code_detail_rules_top"),
            {.size = 10, .color = color::kBlack, .anchor = anchor::kTop, .width = 300}, fromCenter(0, 225));
    for (const Rule& rule : kRules) {
        addPicture(*page, rule.picture, fromCenter(-227, rule.pictureY), rule.scale);
        addText(*page, panel::text(rule.textKey),
                {.size = 9, .color = {62, 26, 0}, .anchor = anchor::kTop, .width = 200},
                fromCenter(90, rule.textY));
    }
    addText(*page, panel::text("gift_code_detail_rules_ps"),
            {.size = 9, .color = {207, 0, 0}, .anchor = anchor::kTopLeft, .width = 300}, {});
    addChainedCloseButton(*page, fromCenter(408, 201), close);
    return page;
}

}  // namespace lagoon
