/*
 * Takes purchases and adverts into a queue and settles them one at a time. A request only joins
 * the queue; a turn of update then opens a sheet or takes the outcome straight from the setting,
 * and a later turn reports it to the game. The buttons, cancel and the countdown do no more than
 * set outcome_, which leaves finish as the one place where a request is removed and answered.
 */
#include "common/StandInStore.h"

#include "economy/products/PurchaseManager.h"
#include "engine/input/TouchDispatcher.h"
#include "foundation/helper/GameHelper.h"
#include "platform/Settings.h"
#include "shell/NativeEntries.h"

namespace lagoon::host {
namespace {

constexpr float kAdvertSeconds = 3;
constexpr const char* kPlatform = "desktop";

// The names that come with a purchase belong to another catalogue and are not all true, so the sheet says
// what the product table delivers.
std::string describe(const std::string& productId) {
    const PurchaseManager& table = PurchaseManager::sharedManager();
    const ProductIndex index = table.getProductIndex(productId);
    const int count = table.getProductCount(index);
    // The bounds have to ascend: the first one above the index decides, and what lies beyond the
    // last gets a text by its number.
    if (index < product::kFirstCoins) return GameHelper::formatStringByKey("store_diamonds", count);
    if (index < product::kFirstDraw) return GameHelper::formatStringByKey("store_coins", count);
    if (index < product::kFirstSuperWeapon) return GameHelper::getStringByKey("store_draw");
    return GameHelper::getStringByKey(formatText("store_product_%d", index));
}

}  // namespace

void StandInStore::buy(std::string productId, std::string price) {
    requests_.push_back({std::move(productId), std::move(price), std::nullopt});
}

void StandInStore::showAdvert(int place) { requests_.push_back({.advertPlace = place}); }

void StandInStore::update() {
    if (requests_.empty()) return;
    // Emptied before finish runs, so that the outcome cannot settle the next request too. With
    // "approve" and two requests, turns 1 and 3 begin them and turns 2 and 4 finish them.
    if (outcome_) return finish(*std::exchange(outcome_, std::nullopt));
    if (!sheet_) begin(requests_.front());
    // Asks whether a place is present, not its number, so place 0 is an advert as well.
    if (sheet_ && requests_.front().advertPlace) countDown();
}

bool StandInStore::cancel() {
    // An answer already given stands, so a back key in the same turn does not undo a confirmed
    // purchase.
    if (sheet_ && !outcome_) outcome_ = Outcome::Cancelled;
    return sheet_ != nullptr;
}

void StandInStore::begin(const Request& request) {
    const std::string& policy = platform::Settings::current().store;
    // Without a sheet the game is never paused. A word other than "ask", "approve" and "fail"
    // counts as a cancellation.
    if (policy != "ask") {
        outcome_ = policy == "approve" ? Outcome::Approved
                   : policy == "fail"  ? Outcome::Failed
                                       : Outcome::Cancelled;
        return;
    }

    // Only notes the answer: the sheet is let go in a later update, not inside its own button's
    // callback.
    const auto answer = [this](bool confirmed) {
        outcome_ = confirmed ? Outcome::Approved : Outcome::Cancelled;
    };
    sheet_ = request.advertPlace
                 ? StoreSheet::forAdvert(answer)
                 : StoreSheet::forPurchase(describe(request.productId), request.price, answer);
    shownAtFrame_ = Director::shared().frameCount();
    TouchDispatcher::shared().cancelAll();
    Director::shared().setOverlay(sheet_);
    native::pauseGame();
}

// By frames, since timers stand still while the game is paused.
void StandInStore::countDown() {
    const Director& director = Director::shared();
    // At 60 frames a second, 90 frames make 1.5 s and show ceil(3 - 1.5) = 2.
    const float shown = static_cast<float>(director.frameCount() - shownAtFrame_) * director.frameInterval();
    if (shown >= kAdvertSeconds) {
        outcome_ = Outcome::Approved;
    } else {
        sheet_->showSecondsLeft(static_cast<int>(std::ceil(kAdvertSeconds - shown)));
    }
}

void StandInStore::finish(Outcome outcome) {
    // Leaves the queue before the game hears of it, so a purchase made from within the calls below
    // queues up behind a finished one.
    const Request request = std::move(requests_.front());
    requests_.pop_front();
    if (std::exchange(sheet_, nullptr)) {
        Director::shared().setOverlay(nullptr);
        native::resumeGame();
    }

    if (request.advertPlace) {
        // Only an approved advert is reported; a cancelled or failed one just leaves the queue.
        if (outcome == Outcome::Approved) native::UnityAdsPlayOver(*request.advertPlace);
    } else if (outcome == Outcome::Approved) {
        // The counter keeps two trades apart that fall on the same clock reading.
        const std::string trade = formatText("%s-%d-%d", kPlatform, Clock::now(), ++trades_);
        native::purchaseFinishedHuaWei(request.productId, trade, "1", kPlatform, "");
    } else if (outcome == Outcome::Cancelled) {
        native::purchaseFinishedHuaWei(request.productId, "", "0", kPlatform, "");
    } else {
        // The game shows a failure's text from where a payment has its platform.
        native::purchaseFinishedHuaWei(request.productId, "", "-1",
                                       GameHelper::getStringByKey("store_failed"), "");
    }
}

}  // namespace lagoon::host
