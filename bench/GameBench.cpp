/*
 * Times the driven game in five parts: battle frames, saves, panel openings, the start and a long
 * stretch of play. Each part makes its own Driver, brings the game to the state it needs, takes
 * its timings and prints them through report() and inform(). A part answers true only if all its
 * report() calls do; figures given to inform() do not affect the answer. Timings that include
 * rasterising end with glFinish(), because GL calls may return before the drawing is done.
 */
#include <ctime>

#include <GLES2/gl2.h>

#include "Allocations.h"
#include "Battle.h"
#include "Report.h"
#include "Sections.h"
#include "battle/bars/GameUpgradeLayer.h"
#include "data/DataManager.h"
#include "drive/BattleDriving.h"
#include "engine/io/Files.h"
#include "engine/render/Renderer.h"
#include "foundation/popups/GameSubLayerManager.h"
#include "foundation/popups/GameSubLayerTag.h"

namespace bench {
namespace {

using namespace lagoon;

// At 60 frames a second this makes 240 frames of firing that are not timed.
constexpr float kShoalArrivalSeconds = 4;
/// While the shoal is in sight.
constexpr int kMeasuredFrames = 720;
constexpr int kSaves = 60;
constexpr int kSyncedSaves = 15;
constexpr int kQueuedRecords = 2000;

DataManager& data() { return DataManager::sharedManager(); }

}  // namespace

// Counts only the time that the calling thread spent on a core, so waiting does not show. The
// total has no useful starting point; callers subtract two readings. 1 s and 500,000,000 ns give
// 1500 ms.
double threadProcessorMilliseconds() {
    timespec used{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &used);
    return static_cast<double>(used.tv_sec) * 1e3 + static_cast<double>(used.tv_nsec) / 1e6;
}

std::int64_t monotonicNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    // Widened before the multiplication, so that the product is worked out in 64 bits whatever the
    // width of tv_sec.
    return std::int64_t{now.tv_sec} * 1'000'000'000 + now.tv_nsec;
}

bool benchBattle() {
    Driver driver(benchOptions());
    prepareBusiestBattle(driver);
    RapidFire fire(driver);
    for (int frame = 0; frame < static_cast<int>(kShoalArrivalSeconds * 60); ++frame) fire.step();

    // Frames in turns, with and without rasterising, so that both see the shoal at its fullest. The game
    // saves every two seconds, disk's sync and all, in some of them.
    Samples mainThread, processor, software, drawCalls, fish, allocations;
    for (int frame = 0; frame < kMeasuredFrames; ++frame) {
        // Even frames go without rasterising and odd ones with it, 360 of each.
        const bool rasterising = frame % 2 == 1;
        driver.setRasterising(rasterising);
        const std::uint64_t allocationsBefore = allocationCount();
        const double processorBefore = threadProcessorMilliseconds();
        Stopwatch watch;
        fire.step();
        // Waits for the drawing itself; without it the watch could stop when the commands are
        // merely handed over.
        if (rasterising) glFinish();
        const double milliseconds = watch.milliseconds();
        // Read before any sample is added, since a growing vector allocates through the same
        // counter.
        const std::uint64_t allocated = allocationCount() - allocationsBefore;
        if (rasterising) {
            software.add(milliseconds);
        } else {
            mainThread.add(milliseconds);
            processor.add(threadProcessorMilliseconds() - processorBefore);
            allocations.add(static_cast<double>(allocated));
        }
        // Draw calls and fish are taken from both kinds of frame, and after the watch is read, so
        // that counting the fish costs no measured time.
        drawCalls.add(Renderer::shared().drawCalls());
        fish.add(fire.fishInSight());
    }

    heading("The busiest battle at 1136 x 640: the largest shoal, rapid fire on cannon 1410, coins flying");
    inform("fish in sight, median", fish.median(), "");
    bool meets =
        report("main-thread time a frame, rasterising aside, median", mainThread.median(), 0.5, "ms");
    // With &= the report still runs, and prints, after an earlier miss; && would skip it.
    meets &= report("main-thread time a frame, rasterising aside, 99th percentile",
                    mainThread.percentile(0.99), 2, "ms");
    // Where the machine is shared, the thread waits for a core too; this is its own use of one.
    inform("the same, the thread's processor time, median", processor.median(), "ms");
    inform("the same, the thread's processor time, 99th percentile", processor.percentile(0.99), "ms");
    meets &= report("draw calls a frame, most", drawCalls.highest(), 40, "");
    inform("draw calls a frame, median", drawCalls.median(), "");
    inform("allocations a frame, median", allocations.median(), "");
    meets &= report("whole frame on the software renderer, median", software.median(), 16, "ms");
    inform("whole frame on the software renderer, 99th percentile", software.percentile(0.99), "ms");
    return meets;
}

bool benchSave() {
    Driver driver(benchOptions());
    prepareBusiestBattle(driver);
    driver.wait(2);
    // Times the saves one by one under the given syncing, and switches syncing off at the end, so
    // that whatever follows starts without it.
    const auto timeSaves = [](int count, bool syncing) {
        Files::setSyncing(syncing);
        Samples saves;
        for (int save = 0; save < count; ++save) {
            Stopwatch watch;
            data().saveGameData();
            saves.add(watch.milliseconds());
        }
        Files::setSyncing(false);
        return saves;
    };

    const Samples plain = timeSaves(kSaves, false);
    const Samples synced = timeSaves(kSyncedSaves, true);
    // Queued only after the first two runs, which must measure a save without these records. The
    // first argument goes round from 1 to 20 while the second climbs: record 0 adds (1, 100),
    // record 19 adds (20, 119) and record 20 adds (1, 120).
    for (int record = 0; record < kQueuedRecords; ++record)
        data().coinInfo.addCoinInfo(record % 20 + 1, 100 + record);
    const Samples queued = timeSaves(kSaves, false);
    const Samples queuedSynced = timeSaves(kSyncedSaves, true);

    heading("The save made every two seconds");
    bool meets = report("the save, the disk's sync aside, median", plain.median(), 2, "ms");
    inform("the save with the disk's sync, median", synced.median(), "ms");
    meets &= report(fmt::format("the save with {} queued records, sync aside, median", kQueuedRecords),
                    queued.median(), 12, "ms");
    inform(fmt::format("the save with {} queued records and the sync, median", kQueuedRecords),
           queuedSynced.median(), "ms");
    return meets;
}

namespace {

using Tag = GameSubLayerTag;

// The battle's panels, each of them opened on the battle as the top bar opens it.
constexpr std::array kPanels{Tag::Backpack,     Tag::BadgeCollect, Tag::BadgeChange,  Tag::RedemptionCode,
                             Tag::PropShop,     Tag::Vip,          Tag::Nickname,     Tag::GetReward,
                             Tag::SpecialOffer, Tag::DailyMission, Tag::WeaponSystem, Tag::BuyWeapon};

constexpr int kEveryBuildingLevel = 55;

// Takes away whatever the opening added to the scene, and empties the pop-up stack.
void closeEverythingBut(Driver& driver, const std::vector<Ref<Node>>& before) {
    // Gathered first and removed afterwards, because removing a child while walking children()
    // would change the list under the loop.
    std::vector<Ref<Node>> added;
    for (const Ref<Node>& child : theBattle().children()) {
        if (std::ranges::find(before, child) == before.end()) added.push_back(child);
    }
    for (const Ref<Node>& child : added) child->removeFromParent();
    GameSubLayerManager::sharedManager().closeAll();
    Director::shared().resume();
    // The second of settling is not measured, so it goes without rasterising; the next opening
    // needs it on again.
    driver.setRasterising(false);
    driver.wait(1);
    driver.setRasterising(true);
}

}  // namespace

bool benchPanels() {
    Driver driver(benchOptions());
    driver.showScreen("battle");
    setPlayerLevel(kEveryBuildingLevel);
    driver.execute("set coins 1000000");
    driver.execute("set diamonds 100000");
    driver.wait(1);
    driver.setRasterising(true);

    // The first opening loads what the panel shows, as it does for a player; the second finds it all loaded.
    struct Heaviest {
        double milliseconds = 0;
        std::string_view name = "none";
    };
    Heaviest first, again;
    heading("Opening a panel on the battle, to its first frame on the software renderer");
    for (const Tag tag : kPanels) {
        // A copy that holds its own references, so it still tells old children from new after the
        // panel has been added.
        const std::vector<Ref<Node>> before = theBattle().children();
        std::vector<double> openings, mainThread;
        // The first pass fills index 0 of both vectors and the record for first openings, the
        // second pass index 1 and the other record.
        for (Heaviest* heaviest : {&first, &again}) {
            glFinish();  // so that no frame before it is timed with it
            Stopwatch watch;
            if (!theBattle().openSublayer(tag, Dictionary::none(), true))
                throw DriveError(fmt::format("the panel {} does not open", sublayerLabel(tag)));
            driver.step();
            // Taken before glFinish(), so this is the part spent opening the panel and issuing its
            // frame. The watch runs on, and the full opening below includes it.
            mainThread.push_back(watch.milliseconds());
            glFinish();
            const double opening = watch.milliseconds();
            // Only a longer time replaces the record, so the earlier panel keeps it on a tie.
            if (opening > heaviest->milliseconds) *heaviest = {opening, sublayerLabel(tag)};
            openings.push_back(opening);
            // Puts the battle back as it was, so that the second opening starts from the same
            // scene as the first.
            closeEverythingBut(driver, before);
        }
        fmt::print(
            "  {} ({}): {:.1f} ms the first time ({:.1f} ms of it before the rasterising), {:.1f} ms again "
            "({:.1f} ms)\n",
            sublayerLabel(tag), toInt(tag), openings[0], mainThread[0], openings[1], mainThread[1]);
    }
    // Only the first opening has a bound to meet; the repeat is shown for comparison.
    const bool meets = report(fmt::format("opening the heaviest panel ({}) the first time", first.name),
                              first.milliseconds, 33, "ms");
    inform(fmt::format("opening the heaviest panel ({}) again", again.name), again.milliseconds, "ms");
    return meets;
}

// The start time must come from monotonicNanoseconds() in the process that spawned this one: both
// read the same system clock, so the difference spans the two processes. It takes in everything up
// to the first frame, including the making of the Driver.
bool benchStart(std::int64_t spawnedAtNanoseconds) {
    Driver driver(benchOptions());
    driver.setRasterising(true);
    driver.launch();
    glFinish();
    // Subtracted as integers and only then turned into a double, so no nanoseconds are lost to
    // rounding of the large readings.
    const double seconds = static_cast<double>(monotonicNanoseconds() - spawnedAtNanoseconds) / 1e9;
    heading("Starting");
    return report("process start to first frame, software renderer", seconds, 0.5, "s");
}

namespace {

constexpr float kBurstSeconds = 1;
constexpr float kRestSeconds = 0.5f;
constexpr int kMostButtonPresses = 6;
constexpr std::string_view kLessonFinger = "finger1";
// Searched in this order, and the first name found is the one tapped.
constexpr std::array kCloseButtons{"close", "prompt_close", "achievement_close", "top_close"};

// A player closes a panel by its cross, or answers a prompt by its foremost button.
void closeOrAnswer(Driver& driver) {
    for (const std::string_view name : kCloseButtons) {
        if (const Ref<Node> button = driver.find(name)) return driver.tap(*button);
    }
    // Reached when none of the close buttons is there. With no buttons at all nothing is tapped,
    // and the caller's limit on presses ends the matter.
    if (!driver.buttons().empty()) driver.tap(*driver.buttons().back());
}

// Ordinary play: bursts of fire at the fish, with a rest between. Whatever holds the battle up is answered
// with its foremost button, and a lesson by a tap where its finger points, as a player who wants to get on
// would. A burst that spent nothing shows that something does, even if nothing here knows it.
void answerWhateverIsOpen(Driver& driver, bool stalled) {
    // Each round answers one thing and then rests for half a second, since one answer may uncover
    // another. It returns as soon as nothing is open, and the limit of six keeps a panel that will
    // not close from holding the run here for good.
    for (int press = 0; press < kMostButtonPresses; ++press) {
        if (const Ref<GameUpgradeLayer> board = driver.first<GameUpgradeLayer>()) {
            tapButtonIn(driver, *board);
        } else if (const Ref<Node> finger = driver.find(kLessonFinger)) {
            driver.tap(finger->worldPosition());
        } else if (GameSubLayerManager::sharedManager().size() > 0) {
            closeOrAnswer(driver);
        } else if ((std::exchange(stalled, false) || theBattle().isPaused()) && !driver.buttons().empty()) {
            // The stall is used up by the first press it causes; any further press here needs a
            // paused battle. While an earlier branch applies, exchange() is not reached and the
            // stall stays pending.
            driver.tap(*driver.buttons().back());
        } else {
            return;
        }
        driver.wait(kRestSeconds);
    }
}

}  // namespace

bool benchHour(float minutes) {
    Driver driver(benchOptions());
    driver.showScreen("battle");
    const Director& director = Director::shared();
    // The end is set in game frames, not real time: at 1/60 s a frame, 60 minutes are 216,000
    // frames. A burst under way is finished, so play may run slightly past it.
    const std::uint64_t last =
        director.frameCount() + static_cast<std::uint64_t>(minutes * 60 / director.frameInterval());
    const int levelBefore = data().getUserLevel();
    const long caughtBefore = data().user.fishCount;

    Stopwatch watch;
    bool stalled = false;
    while (director.frameCount() < last) {
        answerWhateverIsOpen(driver, stalled);
        const long coinsBefore = data().getUserCoins();
        {
            // In a scope of its own, so that the finger is lifted before the rest and before any
            // button is tapped.
            RapidFire fire(driver);
            for (int frame = 0; frame < static_cast<int>(kBurstSeconds * 60); ++frame) fire.step();
        }
        // Firing costs coins, so an unchanged balance after a whole burst means that something is
        // in the way; the next round is told so.
        stalled = data().getUserCoins() == coinsBefore;
        driver.wait(kRestSeconds);
    }
    const double seconds = watch.milliseconds() / 1000;

    heading(fmt::format("{:g} minutes of ordinary play in the driver", minutes));
    fmt::print("  level {} to {}, {} fish caught\n", levelBefore, data().getUserLevel(),
               data().user.fishCount - caughtBefore);
    // The bound is the number of minutes read as seconds: 60 minutes of play may take at most 60
    // s, sixty times faster than real time.
    return report(fmt::format("{:g} minutes of play, in real time", minutes), seconds, minutes, "s");
}

}  // namespace bench
