#pragma once

#include <string>
#include <vector>

/// The player's collection of badges, as the save file keeps it. Kinds run from 1 to `kKinds`.
namespace lagoon::badges {

constexpr int kKinds = 16;
constexpr int kPriceInCoins = 200;

/// Empty for a number that is no kind.
std::string pictureOf(int kind);

int countOf(int kind);
/// The kinds on the shelf, in the order in which they were first collected.
std::vector<int> collectedKinds();
/// Whether there is one of every kind.
bool hasFullSet();

/// Takes up to `count` away, and answers how many there were to take. A kind that runs out leaves the shelf.
int setBadgeCollect(int kind, int count);
/// The same, but pays for them; answers the coins.
int sell(int kind, int count);
/// One of each kind and three more: enough for one exchange, but not for two.
void grantStarterSet();

}  // namespace lagoon::badges
