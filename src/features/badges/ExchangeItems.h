#pragma once

#include <string>
#include <string_view>

/// The permanent bonuses that a full set of badges buys, one level at a time. They are numbered 1 to
/// `kItems`, and an item that was never bought is at level -1.
namespace lagoon::exchange {

constexpr int kItems = 10;

constexpr int kSharkTime = 2;
constexpr int kCoinSaving = 6;
/// These two are on show, but not to be had.
constexpr int kGems = 9;
constexpr int kUnannounced = 10;

struct Item {
    std::string_view picture;
    /// The key of its description; with "Sorry" that of its limit, with "Done" that of its purchase.
    std::string_view textKey;
    /// The key of its name for the analytics service.
    std::string_view labelKey;
    /// How often it can be bought.
    int limit;
    /// What each level adds, in the unit that the shelf shows: per cent, or 0 if no number is shown.
    int step;
    /// What has to be unlocked first, or 0; and the key of the text that says so.
    int content = 0;
    std::string_view lockedKey = {};
};

enum class Message { Description = 0, MaximumReached = 1, Done = 2 };

const Item& item(int number);
int levelOf(int number);
bool isMaxed(int number);
/// Whether the player's level is too low for it.
bool isLocked(int number);
/// All that the item gives at a level.
int bonusAt(int number, int level);

/// Empty when the item has no such text.
std::string itemMessageByIndex(int number, int level, Message type);

/// Trades a full set for the item's next level, which acts at once. False, with nothing changed, without a
/// full set or at the item's limit.
bool buy(int number);

}  // namespace lagoon::exchange
