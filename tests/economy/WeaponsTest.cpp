/*
 * Works the weapon shelf, the shop and the instalment screen by tapping and dragging, then checks
 * which cannons are owned and which is in use. A cannon is unlocked by level, bought with money,
 * or bought with diamonds from a certain level on. Ownership is read from the player's data, the
 * cannon in use from the weapon controller. Instalments arrive as notifications and as store
 * orders, which pause the game until they are answered.
 */
#include "EconomyTest.h"
#include "economy/products/BuyOptionsLayer.h"
#include "economy/shop/PropShopLayer.h"
#include "economy/ui/PaymentBar.h"
#include "economy/weapons/WeaponCard.h"
#include "economy/weapons/WeaponDescription.h"
#include "economy/weapons/WeaponSystemController.h"
#include "economy/weapons/WeaponSystemLayer.h"

namespace lagoon {
namespace {

class WeaponsTest : public EconomyTest {
protected:
    static bool owns(WeaponCode code) { return data().newWeapon.getWeaponunLock(code); }
    static WeaponCode inUse() { return WeaponSystemController::getInstance().getCurrentWeaponType(); }

    // The first of the buy buttons is that of the Cerberus.
    void askForCerberus() {
        const Ref<WeaponCard> card = driver().all<WeaponCard>().at(4);
        // The buy button hangs outside the card's own area, at a height of -31, so the point is
        // worked out in the card and then turned into a screen position.
        driver().tap(card->toWorld({card->width() / 2, -31}));
        driver().wait(0.2f);
    }
};

TEST_F(WeaponsTest, ATapUsesAnOwnedCannonAndDescribesALockedOne) {
    driver().showScreen("weapons");
    EXPECT_EQ(driver().all<WeaponCard>().size(), 10u);
    press("cannon_43");
    ASSERT_NE(driver().first<WeaponDescription>(), nullptr);
    driver().wait(5);
    press("close");

    data().user.setLevel(6);
    // The level by itself unlocks nothing here; this call works the unlocks out from it and has to
    // follow it.
    data().newWeapon.updataAllWeaponUnlock();
    press("cannon_43");
    EXPECT_EQ(inUse(), WeaponCode::Heavy);
    // Choosing an owned cannon also closes the shelf.
    EXPECT_FALSE(WeaponSystemController::getInstance().isShowWeaponLayer());
}

TEST_F(WeaponsTest, ADragFromACardScrollsTheShelf) {
    driver().showScreen("weapons");
    EXPECT_FALSE(driver().sees("Thunderbolt"));
    // The drag starts on a card, so it must count as scrolling and not as a tap, which would have
    // opened a description.
    driver().drag(driver().all<WeaponCard>().at(5)->worldBoundingBox().center(), GameHelper::myPos(20, 350));
    driver().wait(1);
    EXPECT_TRUE(driver().sees("Thunderbolt"));
    EXPECT_EQ(driver().first<WeaponDescription>(), nullptr);
}

TEST_F(WeaponsTest, MoneyBuysACannonAtAnyLevel) {
    driver().showScreen("weapons");
    askForCerberus();
    // The player's level is left alone, since paying with money does not depend on it.
    press("$2.99");
    driver().wait(1);
    EXPECT_TRUE(owns(WeaponCode::Cerberus));
    EXPECT_EQ(inUse(), WeaponCode::Cerberus);
    EXPECT_EQ(driver().all<WeaponCard>().size(), 10u);
}

TEST_F(WeaponsTest, DiamondsBuyACannonFromItsLevelOn) {
    driver().showScreen("weapons");
    // One diamond short of the price. The level is checked first, so the message is about level 14
    // although the balance would not do either.
    data().user.setDiamonds(1799);
    askForCerberus();
    press("1800 Diamonds");
    EXPECT_TRUE(driver().sees("Reach level 14 to pay in Diamonds."));

    data().user.setLevel(14);
    press("1800 Diamonds");
    // At level 14 only the balance is short, so the shop opens and nothing is charged.
    ASSERT_NE(driver().first<PropShopLayer>(), nullptr);
    EXPECT_EQ(data().getUserDiamonds(), 1799);
    EXPECT_FALSE(owns(WeaponCode::Cerberus));

    data().user.setDiamonds(1800);
    press(text("shop_weapon"));
    press("cannon_new_4");
    press("1800 Diamonds");
    EXPECT_EQ(data().getUserDiamonds(), 0);
    EXPECT_TRUE(owns(WeaponCode::Cerberus));
    // An owned cannon still opens its dialog, but without a way to pay again.
    press("cannon_new_4");
    EXPECT_TRUE(driver().sees(text("have_got")));
    EXPECT_FALSE(driver().sees("pay_1"));
}

TEST_F(WeaponsTest, TheInstalmentBarStaysInItsFrame) {
    battle();
    open(GameSubLayerTag::BuyWeapon);
    const Ref<PaymentBar> bar = driver().first<PaymentBar>();
    EXPECT_FALSE(bar->isVisible());
    // 15 of 30 fills half the bar. 45 of 30 would be one and a half, so it is held at 1.
    for (const auto& [paid, fraction] : {std::pair{"15", 0.5f}, {"45", 1.0f}}) {
        postNotification(notice::kUpdateWeaponCharge,
                         Dictionary{{"data", Dictionary{{"price", "30"}, {"consume", paid}}}});
        EXPECT_FLOAT_EQ(bar->fraction(), fraction);
    }
}

TEST_F(WeaponsTest, AnInstalmentIsOrderedOnceAfterItsNotice) {
    driver().showScreen("weapon-instalments");
    activity();
    press("充值2元");
    press("充值8元");
    // The order waits for the notice, so nothing has been sent right after the two presses.
    EXPECT_THAT(activity().callsOf("buyProduct"), IsEmpty());
    driver().wait(1.2f);
    // An order pauses the game. Time has to run on here, or a second order from the other button
    // could not show itself.
    Director::shared().resume();
    driver().wait(2);
    ASSERT_EQ(activity().callsOf("buyProduct").size(), 1u);
    EXPECT_EQ(activity().callsOf("buyProduct")[0].arguments[4], platform::ActivityValue("Octopus cannon"));
}

}  // namespace
}  // namespace lagoon
