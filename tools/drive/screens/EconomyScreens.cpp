/*
 * Opens the shop, the bag, the weapon panel, the VIP panel and various offers in chosen states.
 * The screens come from small factories that return a lambda; from is at their root and goes to a
 * named screen, runs a step and waits. A start name can belong to another entry of the table, so
 * screens chain: bag-arena starts from bag-page-2, that from bag, and that from battle. State is
 * kept in the shared DataManager, so a step that needs some puts it there before it opens the
 * panel that shows it.
 */
#include "data/DataManager.h"
#include "drive/Registry.h"
#include "economy/offers/SpecialOffer.h"
#include "economy/products/BuyOptionsLayer.h"
#include "economy/products/QuantityWindow.h"
#include "economy/shop/PropShopLayer.h"
#include "economy/weapons/WeaponForSale.h"
#include "economy/weapons/WeaponSystemLayer.h"
#include "foundation/helper/GameHelper.h"
#include "foundation/popups/GameSubLayerManager.h"
#include "foundation/text/JsonParser.h"
#include "platform/Analytics.h"

namespace lagoon {
namespace {

using Screen = std::function<void(Driver&)>;

DataManager& data() { return DataManager::sharedManager(); }

// Goes to a screen and then does something there.
Screen from(const std::string& start, const Screen& step) {
    // start and step are copied into the lambda, which runs after from has returned. The closing
    // wait comes on top of any wait in the step: description takes 1.5 + 1.1 = 2.6 seconds.
    return [=](Driver& driver) {
        driver.showScreen(start);
        step(driver);
        driver.wait(1.1f);
    };
}

Screen tapping(const std::string& start, const std::string& name) {
    return from(start, [=](Driver& driver) { driver.tap(name); });
}

void open(GameSubLayerTag tag, const Dictionary& info = Dictionary::none()) {
    GameSubLayerManager::sharedManager().pushSubLayer(tag, info, true);
}

Screen centered(const std::function<Ref<Node>()>& build) {
    // build is called once the battle is up, not when the table is made, so the node is new for
    // each showing.
    return from("battle", [=](Driver&) {
        Director::shared().runningScene()->addChild(build(), GameHelper::getCenter(), 20);
    });
}

// Valid only while a shop is on the screen, which is why the callers start from a shop screen.
PropShopLayer& shop(Driver& driver) { return *driver.first<PropShopLayer>(); }

Screen shopPage(int page) {
    return from("shop", [=](Driver& driver) { shop(driver).setPageNum(page); });
}

void ownEveryWeapon(Driver&) {
    // Super weapons and cannons are recorded in different places, so each takes its own call. All
    // are marked as owned before the shop opens, which leaves it no weapon to sell.
    for (const WeaponForSale weapon : WeaponForSale::stillToBuy()) {
        weapon.isSuperWeapon() ? data().setSuperWeaponAvailable(SuperWeaponType{weapon.number})
                               : data().newWeapon.setNewWeaponUnlockWithCode(weapon.cannon());
    }
    open(GameSubLayerTag::PropShop, Dictionary{{"page", "weapon"}});
}

void showTimedGoods(Driver& driver) {
    constexpr std::string_view kGoods = R"({"timestamp": 0, "list": [
        {"gid": "1", "name": "新手礼包", "name_en": "Starter Pack", "price": 30, "intime": 90060},
        {"gid": "2", "name": "鱼饵礼包", "name_en": "Bait Box", "price": 120, "intime": 3660},
        {"gid": "3", "name": "能量礼包", "name_en": "Energy Crate", "price": 80, "intime": 600}]})";
    // The list is given twice: parsed, as the stored disData, and as text wrapped in a data
    // object, the form in which the open shop receives it.
    data().storeInfo.set("disData", JsonParser::infoFromString(kGoods));
    shop(driver).didReceiveTimedGoods(formatText(R"({"data": %s})", kGoods));
}

// Buys and uses a sword. The battle's own note on the sword comes and goes before the picture is taken.
Screen propTip(int timesShownBefore) {
    return from("shop-order", [=](Driver& driver) {
        // Sets how often the tip counts as shown: with 0 the purchase brings its first showing,
        // with 3 its fourth, from which on it can be silenced.
        data().userDefault.setValueForKey("prop_info_show_time", timesShownBefore);
        // The diamonds are added before the tap so that the sword can be paid for.
        data().offsetUserDiamonds(100);
        driver.tap("buy_use");
        driver.wait(GameHelper::kMessageSeconds + 1);
    });
}

void openFullBag(Driver&) {
    for (const int code : {1, 0, 2, 9, 301, 307, 501, 3, 4, 8, 14, 18, 308, 401, 1006}) {
        // Multiples of 7 (0, 14, 301 and 308) get 120 pieces, a three-digit count; the others get
        // 3 plus their last digit, so code 9 gets 12 and code 501 gets 4.
        data().prop.addPropsWithType(code, code % 7 == 0 ? 120 : 3 + code % 10);
    }
    data().user.offsetBulletBags(2);
    open(GameSubLayerTag::Backpack);
}

void holdDown(Driver& driver, std::string_view name) {
    // The centre is worked out once, so the finger goes up at the point where it went down, even
    // if the held item moves meanwhile.
    const Vec2 point = driver.find(name)->worldBoundingBox().center();
    driver.touchDown(point);
    driver.wait(0.7f);
    driver.touchUp(point);
}

Screen description(WeaponCode code) {
    return from("weapons", [=](Driver& driver) {
        const WeaponEntry weapon = WeaponEntry::from(data().newWeapon.getNewWeaponWithCode(code));
        driver.first<WeaponSystemLayer>()->showNewWeaponDescribe(weapon);
        driver.wait(1.5f);
    });
}

Screen vip(const std::string& level, const std::string& paid, const std::string& progress) {
    return from("battle", [=](Driver&) {
        // The sum for the next level is fixed at 200, and the progress is a percentage that the
        // caller has to match to the paid sum: 120 of 200 gives 60.
        data().setVipDataWithDic(Dictionary{
            {"vip_level", level}, {"rmb", paid}, {"next_level_rmb", "200"}, {"level_up_progress", progress}});
        open(GameSubLayerTag::Vip);
    });
}

void openSpecialOffer(Driver&) {
    SpecialOffer::TIME_REMAINED = 3599;
    Dictionary info;
    // The offer is passed as raw JSON text under kReplyKey; it is not parsed here.
    info.set(SpecialOffer::kReplyKey, R"({"data": {"list": [{"status": 0, "discount_num": 5, "price": 1,
        "content": [{"type": "other", "name": "1002", "num": 145}]}]}})");
    open(GameSubLayerTag::SpecialOffer, info);
}

const Screens kScreens{
    {"shop", from("battle", [](Driver&) { open(GameSubLayerTag::PropShop); })},
    {"shop-coins", shopPage(1)},
    {"shop-weapons", shopPage(2)},
    {"shop-weapons-2", shopPage(3)},
    {"shop-props", shopPage(4)},
    {"shop-props-2", shopPage(5)},
    {"shop-props-3", shopPage(6)},
    {"shop-weapons-all-owned", from("battle", ownEveryWeapon)},
    {"shop-order", tapping("shop-props", "sword_shelf")},
    {"shop-prop-tip", propTip(0)},
    // From its fourth showing on, the tip can be silenced.
    {"shop-prop-tip-box", propTip(3)},
    {"shop-delivery",
     from("shop", [](Driver& driver) { driver.tap(GameHelper::getStringByKey("buy_product")); })},
    {"shop-timed-goods", from("shop", showTimedGoods)},
    {"shop-coin-exchange", from("shop", [](Driver& driver) { shop(driver).clickCoinMenu(1000); })},
    {"shop-gem-exchange", from("shop", [](Driver& driver) { shop(driver).clickGemMenu(item::kGem); })},
    {"shop-props-disabled", from("shop-props", [](Driver& driver) { shop(driver).disablePropAndBait(); })},
    {"offer-cannon", tapping("shop-weapons", "cannon_new_4")},
    {"offer-super-weapon", tapping("shop-weapons", "bigtor")},
    // The shop lists only what is still to buy, so nothing shows this form of an offer.
    {"offer-owned", from("battle",
                         [](Driver&) {
                             // Makes the torpedo owned first, so that the offer is built for a
                             // player who already has it.
                             data().setSuperWeaponAvailable(SuperWeaponType::Torpedo);
                             Director::shared().runningScene()->addChild(
                                 BuyOptionsLayer::create(product::kFirstSuperWeapon, 1, false, 0), 20);
                         })},
    {"quantity-window", centered([] { return make<QuantityWindow>(1.99f); })},

    {"bag", from("battle", openFullBag)},
    {"bag-empty", from("battle", [](Driver&) { open(GameSubLayerTag::Backpack); })},
    {"bag-page-2", tapping("bag", "ranking_top_r")},
    {"bag-picked", from("bag",
                        [](Driver& driver) {
                            for (const char* icon : {"sword_shelf", "pause_shelf", "sharkbait_shelf"})
                                driver.tap(icon);
                        })},
    {"bag-count", from("bag", [](Driver& driver) { holdDown(driver, "sword_shelf"); })},
    {"bag-details", tapping("bag", "use_bg")},
    {"bag-arena", tapping("bag-page-2", "use_bg")},

    {"weapons", from("battle",
                     [](Driver& driver) {
                         driver.tap(GameHelper::myPos(8, 480, 600));  // the cannon
                         driver.wait(3);
                     })},
    {"weapon-description", description(WeaponCode::Cerberus)},
    {"weapon-description-lightning", description(WeaponCode::Thunderbolt)},
    {"weapon-instalments", from("battle",
                                [](Driver&) {
                                    open(GameSubLayerTag::BuyWeapon,
                                         Dictionary{{"weaponId", "1410"},
                                                    {"price", "30"},
                                                    {"consume", "12"},
                                                    {"unitPrice", Array::of({"2", "5", "8", "12", "20"})}});
                                })},

    {"vip", vip("0", "0", "0")},
    {"vip-2", vip("2", "120", "60")},
    {"vip-5", vip("5", "200", "100")},
    {"special-offer", from("battle",
                           [](Driver& driver) {
                               openSpecialOffer(driver);
                               // With the wait in from, the offer has 0.6 + 1.1 = 1.7 seconds to
                               // settle.
                               driver.wait(0.6f);
                           })},
    {"coin-shortage", from("battle",
                           [](Driver&) {
                               Director::shared().runningScene()->addChild(
                                   GameHelper::showGoldUnenoughPrompt({}), 20);
                           })},
    {"introduce-super-weapon",
     centered([] { return GameHelper::showBuyIntroduceLayer(5000, "bignet.png", {}, {}, 1.99f); })},
    {"introduce-bundle", centered([] {
         platform::Analytics::setConfigParam("pass_review_1_0_0", "1");
         return GameHelper::showBuyIntroduceLayer(500000, "bigtor.png", "bigshark.png",
                                                  GameHelper::getStringByKey("the_skil_is_socool"), {}, {},
                                                  4.99f);
     })},
};

}  // namespace
}  // namespace lagoon
