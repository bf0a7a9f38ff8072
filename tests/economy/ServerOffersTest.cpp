/*
 * Lets the game talk to a scripted test server and checks what it keeps from the replies. A test
 * sets the reply for a script, triggers the request, then lets time pass with play or settle,
 * because answers arrive later than the call that asked for them. Covered are timed shop goods
 * with their pictures, a payment switch that is remembered, and a cannon paid in instalments.
 */
#include "economy/products/PurchaseManager.h"
#include "economy/shop/PropShopLayer.h"
#include "economy/weapons/BuyWeaponLayer.h"
#include "economy/weapons/WeaponSystemController.h"
#include "engine/io/Files.h"
#include "engine/io/ImageFile.h"
#include "foundation/codes/Notifications.h"
#include "support/ServerTest.h"

namespace lagoon {
namespace {

class ServerOffersTest : public ServerTest {
protected:
    void SetUp() override {
        ServerTest::SetUp();
        signUp();
        SpriteFrames::loadSheet("prop_shop_2.plist");
        SpriteFrames::loadSheet("cannons.plist");
    }

    void answer(const std::string& script, std::string body) { server.answer(script, {std::move(body)}); }

    static PropShopLayer& openShop() {
        const auto shop = PropShopLayer::create(GameSubLayerTag::PropShop, Dictionary::none(), true);
        return *Director::shared().runningScene()->addChild(shop);
    }
};

TEST_F(ServerOffersTest, TimedGoodsArriveWithTheirPicturesUnlessTheShopHasClosed) {
    // The picture has to be a real PNG, so a blank one is saved and its bytes are served as
    // crate.png.
    const std::string source = Files::writableDirectory() + "source.png";
    ASSERT_TRUE(ImageFile::savePng(Image::blank(8, 8), source));
    answer("crate.png", Files::read(source).value());
    answer("shop.php",
           formatText(R"({"data": {"list": [{"gid": "9", "name_en": "Crate", "img": "%scrate.png"}]}})",
                      server.rootUrl()));

    PropShopLayer& closing = openShop();
    closing.updateActiveItems();
    // The shop closes while its request is still under way. The late reply must then be dropped
    // without being stored.
    closing.clickClose();
    play(1);
    EXPECT_FALSE(data.storeInfo.contains("timerData"));

    openShop().updateActiveItems();
    play(1);
    EXPECT_TRUE(driver().sees("Crate"));
    EXPECT_FALSE(driver().sees("shuang"));
    // The picture is saved under the good's gid, 9, and not under the name it has on the server.
    EXPECT_TRUE(Files::exists(Files::writableDirectory() + "9.png"));
}

TEST_F(ServerOffersTest, TheAlipaySwitchIsAskedForOnce) {
    answer("checkaliisopen.php", R"({"data": {"is_open": 1}})");
    PurchaseManager& store = PurchaseManager::sharedManager();
    // The first question can only say no, since it merely starts the request. Once the reply is
    // in, the stored answer serves later questions without a second query, until the instance is
    // reset.
    EXPECT_FALSE(store.isAlipayEnabled());
    settle();
    EXPECT_TRUE(store.isAlipayEnabled());
    settle();
    EXPECT_EQ(queries("checkaliisopen.php").size(), 1u);
    store.resetInstance();
    EXPECT_FALSE(store.isAlipayEnabled());
}

TEST_F(ServerOffersTest, ACannonIsRecordedOnceItsInstalmentsArePaid) {
    WeaponSystemController::getInstance();
    BuyWeaponLayer::s_nWeaponCode = WeaponCode::Boomerang;
    const auto& updates = watch(notice::kUpdateWeaponCharge);
    // One round sets the server's reply, reports a successful charge and waits for the result.
    const auto confirm = [&](const std::string& reply) {
        answer("newWeapon.php", reply);
        postNotification("weapon_charge_succeeded");
        settle();
        return data.isNewWeaponPurchased(26);
    };
    // A reply without data posts no update, which is why three rounds give two. Paying 300 of 500
    // updates the display but records nothing; 500 of 500 records the cannon.
    EXPECT_FALSE(confirm("{}"));
    EXPECT_FALSE(confirm(R"({"data": {"price": 500, "consume": 300}})"));
    EXPECT_TRUE(confirm(R"({"data": {"price": 500, "consume": 500}})"));
    EXPECT_EQ(updates.size(), 2u);
}

}  // namespace
}  // namespace lagoon
