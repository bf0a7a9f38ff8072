/*
 * Keeps the constants of the fish kinds in one table and serves them as a map from kind to entry.
 * The map is filled from the table on the first request through GameHelper::getFishInfo, with
 * speed factors turned into whole speeds on the way. Unlock levels are not copied into the
 * entries, so fishUnlockLevel searches the table itself.
 */
#include "battle/fish/FishCatalogue.h"

#include <array>
#include <limits>

#include "battle/fish/GameFish.h"
#include "foundation/helper/GameHelper.h"

namespace lagoon {
namespace {

constexpr float kRunFrameSeconds = 0.1f;
constexpr float kCaptureFrameSeconds = 0.2f;
// Comes to 27. speedOf drops the fraction after multiplying, so a factor of 0.8 gives 21, not
// 21.6.
constexpr float kBaseSpeed = GameFish::FISH_BASE_SPEED * 0.6f;

// The rows below are filled by position, so a change in the order of these fields must be matched
// in every row. Kind numbers have gaps at 14 and 34, so a row's place is not its kind: kind 15
// sits at index 14. Rows are therefore found by comparing `kind`. The names are views of string
// literals, which last as long as the program, so the copies in the map stay valid.
struct Species {
    FishType kind;
    std::string_view name;
    int unlockLevel;
    int level, coin;
    int width, height, offsetY;
    int runFrames, capFrames;
    float runFactor, turnFactor;
};

// clang-format off
constexpr std::array kSpecies = std::to_array<Species>({
    // kind, name,  unlock, level, coin,   w,  h,  dy, frames,   speeds
    { 0, "whiteshark",    1,   0,   0,  60, 55, -12, 10, 0, 0.0f, 0.0f},
    { 1, "bluefish",      1,   6,  10,  30, 28,   5, 20, 3, 1.2f, 1.6f},
    { 2, "clownfish",     1,   4,   4,  19, 17,  19, 13, 3, 1.1f, 1.4f},
    { 3, "devilrays",    10,  12,  40,  58, 38,  14, 10, 3, 0.8f, 1.0f},
    { 4, "jellyfish",     1,  11,  30,  48, 45,  14, 14, 3, 1.0f, 1.0f},
    { 5, "lanternfish",   1,   8,  20,  65, 37,  17, 10, 3, 1.0f, 1.5f},
    { 6, "minifish",      1,   1,   1,  17, 11,   9,  6, 2, 2.0f, 1.5f},
    { 7, "redfish",       1,   2,   2,  31, 20,  17, 12, 3, 1.5f, 1.6f},
    { 8, "thorn",         1,   5,   7,  38, 24,  20, 10, 3, 1.0f, 2.0f},
    { 9, "tigershark",    1,  20, 200, 133, 50,  15,  8, 3, 0.9f, 2.0f},
    {10, "tortoise",     13,  16, 120,  64, 39,  18,  8, 3, 1.0f, 1.2f},
    {11, "whale",         1,  20, 300, 160, 80,  25, 10, 3, 0.8f, 2.0f},
    {12, "yellowfish",    1,   3,   3,  36, 16,  18, 10, 3, 2.0f, 2.0f},
    {13, "goldshark",     1,  20, 300, 133, 50,  15,  8, 3, 1.0f, 2.0f},
    {15, "goldwha",       1,  20, 400, 160, 80,  25, 10, 3, 0.8f, 2.0f},
    {16, "lionfish",     25,  14, 140,  54, 29,  10, 14, 3, 0.8f, 1.0f},
    {17, "bass",         16,  15, 160,  55, 45,  10, 18, 3, 0.8f, 1.0f},
    {18, "dorado",       30,  17, 180,  60, 30,   5, 18, 3, 0.8f, 1.0f},
    {19, "wolffish",     34,  18, 190,  90, 35,   5, 14, 4, 0.8f, 1.0f},
    {20, "piranhas",     38,  20, 250, 120, 60,  18, 16, 3, 0.8f, 2.0f},
    {21, "goldpiranhas",  1,  20, 350, 120, 60,  18, 16, 3, 0.8f, 2.0f},
    {22, "basslet",      20,  13, 100,  45, 30,  -5, 14, 3, 0.8f, 1.0f},
    {23, "Sunfish",       3,   6,  10,  32, 29,   8, 12, 3, 1.2f, 1.6f},
    {24, "Trunkfish",    11,   8,  20,  41, 23,   8, 12, 3, 1.0f, 1.5f},
    {25, "Aracana",       7,  11,  30,  37, 29,   7, 12, 3, 1.0f, 1.0f},
    {26, "Grouper",       5,  12,  40,  39, 29,   8, 10, 3, 0.8f, 1.0f},
    {27, "arothron",     22,  13, 100,  39, 34,   0, 10, 3, 0.8f, 1.0f},
    {28, "Tigerfish",    28,  16, 120,  36, 36,   6, 12, 3, 1.0f, 1.2f},
    {29, "Sturgeon",     44,  15, 160,  60, 24,   6, 14, 3, 0.8f, 1.0f},
    {30, "Zebrashark",   32,  14, 140,  50, 32,   3, 12, 3, 0.8f, 1.0f},
    {31, "mantaray",     40,  18, 190,  44, 69,   0, 16, 3, 0.8f, 1.0f},
    {32, "Flyingfish",   36,  17, 180,  37, 79,  14, 19, 3, 0.8f, 1.0f},
    {33, "lumpfish",     47,  20, 250,  60, 45,  13, 14, 3, 0.8f, 2.0f},
    {35, "catfish",      50,  20, 200,  65, 44,   8, 18, 3, 0.8f, 2.0f},
    {36, "Cuttlefish",   52,  20, 300,  72, 42,  11, 11, 3, 0.8f, 2.0f},
});
// clang-format on

int speedOf(float factor) { return static_cast<int>(kBaseSpeed * factor); }

// A static inside a function is built on the first call, so code that runs during start-up can use
// the map whatever the order in which source files are initialised.
FishCatalogue& catalogue() {
    static FishCatalogue entries;
    return entries;
}

}  // namespace

// The pointer leads into the shared map and holds until setFishInfo clears it. A GameFish keeps
// its own copy of the entry and does not depend on that.
const FishInfoEntry* findFishInfo(FishType kind) {
    const FishCatalogue& entries = GameHelper::getFishInfo();
    const auto found = entries.find(kind);
    return found == entries.end() ? nullptr : &found->second;
}

// Two fallbacks apply. A number that isFishExist rejects gets the largest int, a level out of
// practical reach; one that it accepts but the table lacks gets 1.
int fishUnlockLevel(FishType kind) {
    if (!isFishExist(kind)) return std::numeric_limits<int>::max();
    const auto found = std::ranges::find(kSpecies, kind, &Species::kind);
    return found == kSpecies.end() ? 1 : found->unlockLevel;
}

const FishCatalogue& GameHelper::getFishInfo() {
    // An empty map means not yet filled, so later calls skip the work.
    if (catalogue().empty()) setFishInfo();
    return catalogue();
}

void GameHelper::setFishInfo() {
    // Filling goes through catalogue() and not getFishInfo, which would find the map empty and
    // call back here without end. Clearing first makes a repeated call rebuild the entries, and
    // invalidates pointers that findFishInfo gave out earlier.
    catalogue().clear();
    for (const Species& s : kSpecies) {
        // The literal 0 is offsetX, which no kind in the table uses. For bluefish the factors 1.2
        // and 1.6 become speeds 32 and 43. Should two rows share a kind, the later one would win.
        catalogue()[s.kind] =
            genInfo(s.name, s.level, s.coin, s.width, s.height, 0, s.offsetY, kRunFrameSeconds, s.runFrames,
                    kCaptureFrameSeconds, s.capFrames, speedOf(s.runFactor), speedOf(s.turnFactor));
    }
}

// The values are matched to the fields of FishInfoEntry by position. Many neighbours are plain
// ints, so a swapped pair would still compile; keep the parameters, this list and the struct in
// step.
FishInfoEntry GameHelper::genInfo(std::string_view name, int level, int coin, int width, int height,
                                  int offsetX, int offsetY, float runDelay, int runFrames, float capDelay,
                                  int capFrames, int runSpeed, int turnSpeed) {
    return {name,     level,     coin,     width,     height,   offsetX,  offsetY,
            runDelay, runFrames, capDelay, capFrames, runSpeed, turnSpeed};
}

// The result is the number in decimal, such as "9", not the kind's name.
std::string GameHelper::stringWithFishType(FishType kind) { return std::to_string(kind); }

}  // namespace lagoon
