/*
 * Keeps the baits loaded for a battle as one amount per code, in an array that starts at the first
 * bait code. Loading adds to an amount, and `activateLoadedBait` hands the amounts over and zeroes
 * them. The masks are worked out from the array on each call, so no second record has to be kept
 * in step.
 */
#include <bit>

#include "economy/props/PropController.h"
#include "foundation/Prelude.h"
#include "foundation/codes/Notifications.h"
#include "foundation/text/ValueText.h"

namespace lagoon {
namespace {

// The battle has room to show, and so to cast, this many kinds.
constexpr int kMostBaitKinds = 6;
// One bit for each code: 301 to 308 are eight kinds, which gives 0xFF.
constexpr unsigned kAllBaits = (1u << item::kBaitKinds) - 1;

}  // namespace

void PropController::loadBait(int bait, int amount, bool isCard) {
    if (item::isBait(bait)) loadedBaits_[bait - item::kFirstBait] += amount;
    postNotification(notice::kBaitDidLoad, Dictionary{{"baitType", StringFromIntValue(bait)},
                                                      {"isCard", StringFromBoolValue(isCard)},
                                                      {"amount", StringFromIntValue(amount)}});
    mobEvent(bait, amount, isCard);
}

std::vector<ItemCount> PropController::activateLoadedBait() {
    std::vector<ItemCount> baits;
    for (int index = 0; index < item::kBaitKinds; ++index) {
        if (loadedBaits_[index] > 0) baits.push_back({item::kFirstBait + index, loadedBaits_[index]});
    }
    setupBaitData();
    return baits;
}

bool PropController::canLoadBait(int bait) const {
    // The range test has to come first, as it keeps the shift within the mask. Bait 303 looks at
    // bit 2.
    return item::isBait(bait) && (availableBait() >> (bait - item::kFirstBait) & 1) != 0;
}

int PropController::kindsOfLoadedBait() const { return std::popcount(baitInUse()); }

bool PropController::isKindsOfUsingBaitFull() const { return kindsOfLoadedBait() >= kMostBaitKinds; }

unsigned PropController::baitInUse() const {
    unsigned inUse = 0;
    for (int index = 0; index < item::kBaitKinds; ++index) {
        if (loadedBaits_[index] > 0) inUse |= 1u << index;
    }
    return inUse;
}

// Once six kinds are loaded, only more of those same kinds can be added.
unsigned PropController::availableBait() const { return isKindsOfUsingBaitFull() ? baitInUse() : kAllBaits; }

}  // namespace lagoon
