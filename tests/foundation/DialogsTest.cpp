/*
 * Builds each kind of dialog, prompt and bubble on an empty stage, taps its buttons and checks
 * which handlers ran. Handlers append words or tags to one shared log, so a single comparison
 * shows the order of the calls and that none was missed or doubled. The fixture also plays the
 * owner of the quantity stepper: the dialog asks it through propNumChanged() and displays the
 * answer.
 */
#include <gmock/gmock.h>

#include "foundation/dialogs/UICustomLayerBuilder.h"
#include "foundation/helper/GameHelper.h"
#include "foundation/widgets/KvBadgeNumber.h"
#include "support/GameTest.h"

namespace lagoon {
namespace {

using Builder = UICustomLayerBuilder;
using Type = UICustomLayerType;

class DialogTest : public GameTest, public UICustomLayerAlertProtocol {
protected:
    // Refuses to go above 10 by returning nothing, which leaves the count alone. Otherwise it
    // answers with the new count and a price of 5 apiece, so 9 are shown as 45.
    std::optional<PropQuantity> propNumChanged(int delta) override {
        if (count + delta > 10) return std::nullopt;
        return PropQuantity{count += delta, 5};
    }

    Builder::Handler note(std::string word) {
        return [this, word] { log += word + " "; };
    }

    int count = 9;
    std::string log;
};

TEST_F(DialogTest, TheStepperShowsWhatItsOwnerAnswersAndBothButtonsConfirm) {
    // Logs the tag of the tapped item's parent, which differs between the two buttons: 8 for
    // buydia and 9 for buy_use.
    const auto confirm = [this](MenuItem& item) { log += formatText("%d ", item.parent()->tag()); };
    emptyStage().addChild(Builder::alertLayerForProps("Sword", "Cuts", "5 diamonds", 0, confirm,
                                                      note("close"), this, Type::BuyAndUse));
    EXPECT_TRUE(driver().sees("45"));
    const float narrow = driver().first<KvBadgeNumber>()->getContentSize().width;

    driver().tap("public_plus");
    // The first tap takes the count from 9 to 10. This one asks for 11 and is refused, so 10 and
    // 10 * 5 = 50 stay on show.
    driver().tap("public_plus");
    EXPECT_TRUE(driver().sees("10") && driver().sees("50"));
    // The badge widens with its text, from one digit to two.
    EXPECT_GT(driver().first<KvBadgeNumber>()->getContentSize().width, narrow);
    driver().tap("public_minus");
    EXPECT_EQ(count, 9);

    // The second button's plate is stretched between ends of half the plain plate's width less 19.
    const float end = Sprite::create("use_bg.png")->width() / 2 - 19;
    const auto plates = driver().all<NineSlice>();
    const auto plate = std::ranges::find(plates, "publicuse_bg.png", &NineSlice::pictureName);
    ASSERT_NE(plate, plates.end());
    EXPECT_EQ((*plate)->insets().left, end);
    EXPECT_EQ((*plate)->insets().right, end);

    for (const char* button : {"buydia", "buy_use", "achievement_close"}) driver().tap(button);
    EXPECT_EQ(log, "8 9 close ");
}

TEST_F(DialogTest, EachKindHasItsOwnButtons) {
    Scene& scene = emptyStage();
    // Puts one dialog alone on the stage and names the parts in sight. The names come in the order
    // of the list below, not in the order on screen.
    const auto shown = [&](const Builder::Dialog& dialog) {
        scene.removeAllChildren();
        scene.addChild(dialog);
        std::string parts;
        for (const char* part :
             {"use", "buydia", "public_plus", "public_price_bg", "Yes", "badge_change_hookbg"}) {
            if (driver().sees(part)) parts += formatText("%s ", part);
        }
        return parts;
    };
    EXPECT_EQ(shown(Builder::alertLayerForTips("Tip", {}, {})), "");
    EXPECT_EQ(shown(Builder::alertLayerForChoose("Sure?", {}, note("box"), {})), "Yes badge_change_hookbg ");
    // With an empty price text no price plate appears, unlike the Buy dialog after it.
    EXPECT_EQ(shown(Builder::alertLayerForProps("", "Cuts", "", 1, {}, {}, this, Type::Use)),
              "use public_plus ");
    EXPECT_EQ(shown(Builder::alertLayerForProps("a", "b", "c", 1, {}, {}, nullptr, Type::Buy)),
              "buydia public_plus public_price_bg ");
    EXPECT_EQ(shown(Builder::alertLayerForCoins("More?", false, {}, {}, nullptr, Type::Confirm)), "buydia ");
}

TEST_F(DialogTest, ADialogBlocksTheScreenUntilItsHandlerRemovesIt) {
    Scene& scene = emptyStage();
    const auto behind = addButton(scene, MenuItem::create("use_bg.png", "", note("behind")), {50, 50});
    // Declared ahead of the dialog because the last handler captures it by reference and needs it
    // when tapped. Being weak, it does not keep the dialog alive, so expired() proves that the
    // dialog is really gone.
    WeakRef<Node> dialog;
    const auto tick = [this](MenuItem& box) { log += Builder::toggleCheckBox(box) ? "on " : "off "; };
    dialog = scene.addChild(
        Builder::alertLayerForChoose("Sure?", note("yes"), tick, [&] { dialog.lock()->removeFromParent(); }));

    // This tap lands on the button while the dialog covers it and must leave no word in the log;
    // only the tap after the removal does.
    driver().tap(behind->position());
    for (const char* button : {"badge_change_hookbg", "badge_change_hookbg", "Yes", "No"})
        driver().tap(button);
    EXPECT_TRUE(dialog.expired());
    driver().tap(behind->position());
    EXPECT_EQ(log, "on off yes behind ");
}

TEST_F(DialogTest, ACardPromptsButtonsCarryTheCardsCode) {
    const auto noteTag = [this](MenuItem& item) { log += formatText("%d ", item.tag()); };
    Scene& scene = emptyStage();
    GameHelper::addSpriteFramesWithFile("cannons.plist");
    scene.addChild(Builder::buildPromptForCard({284, 250}, "A card", 260, 1206, noteTag, noteTag, ""));
    EXPECT_TRUE(driver().sees("card_double"));
    driver().tap("prompt_close");
    driver().tap("use_anbg3");
    // The use button carries the card's code 1206 as it is, and the close button carries 206,
    // which is 1000 less.
    EXPECT_EQ(log, "206 1206 ");
}

TEST_F(DialogTest, APromptsCloseButtonHangsOffTheFramesTopRightCorner) {
    emptyStage().addChild(Builder::buildPrompt({284, 160}, "A tip", 260, note("close"), ""));
    // The point (1, 1) of the box is its top right corner. The close button's centre lies 15 to
    // the right of it and 5 above, so it hangs partly outside the frame.
    const Vec2 corner = driver().find("prompt_3")->worldBoundingBox().at(1, 1);
    const Vec2 button = driver().find("prompt_close")->worldBoundingBox().center();
    EXPECT_NEAR(button.x, corner.x + 15, 0.01f);
    EXPECT_NEAR(button.y, corner.y + 5, 0.01f);
    driver().tap("prompt_close");
    EXPECT_EQ(log, "close ");
}

TEST_F(DialogTest, ABubbleCallsBackOnceWhenItHasGone) {
    emptyStage().addChild(Builder::messageLayer("Here", UICustomMessageLayerDirection::Above, {100, 100}, 5,
                                                2, [this] { log += "done "; }));
    // The bubble is still up after two seconds and gone by four, and its callback must not run
    // before then.
    driver().wait(2);
    EXPECT_TRUE(driver().sees("Here") && log.empty());
    driver().wait(2);
    EXPECT_FALSE(driver().sees("Here"));
    EXPECT_EQ(log, "done ");
}

}  // namespace
}  // namespace lagoon
