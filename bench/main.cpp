/*
 * Runs benchmark parts in separate processes and folds their results into one exit code. Without
 * --section the program is the parent: it starts its own executable again for one part at a time
 * and waits for it to end. With --section it is such a child and runs just that part. The parent
 * learns the verdict from the child's exit status alone, and takes the battle's peak memory from
 * the resource usage that the kernel hands over with it.
 */
#include <cstdlib>
#include <fstream>
#include <map>
#include <thread>

#include <CLI/CLI.hpp>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include "Report.h"
#include "Sections.h"
#include "drive/Driver.h"

// POSIX leaves this declaration to the program; through it the children get the parent's
// environment.
extern char** environ;

namespace {

using namespace bench;

constexpr double kMostPeakMegabytes = 300;
constexpr int kMissed = 1;

struct Options {
    std::string section;
    std::vector<std::string> only;
    // Filled in by the parent right before the spawn; stays 0 when --section is given by hand
    // without it.
    std::int64_t spawnedAt = 0;
    float minutes = 60;
};

// Runs one part in this process: 0 when its figures meet their targets, 1 when one misses.
int runSection(const Options& options) {
    try {
        const std::map<std::string, std::function<bool()>, std::less<>> sections{
            {"sprites", benchSprites},
            {"battle", benchBattle},
            {"save", benchSave},
            {"panels", benchPanels},
            {"start", [&] { return benchStart(options.spawnedAt); }},
            {"hour", [&] { return benchHour(options.minutes); }},
        };
        const auto section = sections.find(options.section);
        // Thrown inside the try, so an unknown name ends like a part that broke off, with a
        // message on stderr.
        if (section == sections.end()) throw lagoon::DriveError("there is no part " + options.section);
        return section->second() ? EXIT_SUCCESS : kMissed;
    } catch (const std::exception& error) {
        fmt::print(stderr, "lagoon-bench {}: {}\n", options.section, error.what());
        // 1 + 1 = 2, which the parent can tell from a met target (0) and a missed one (1).
        return EXIT_FAILURE + kMissed;
    }
}

struct Outcome {
    // WEXITSTATUS gives 0 to 255, so -1 can only mean that the spawn failed or the child did not
    // exit normally.
    int status = -1;
    rusage usage{};
};

// Each part has a process of its own, as the game has singletons; the child's use of memory is its own too.
Outcome spawnSection(const std::string& section, const Options& options) {
    std::vector<std::string> words{
        "/proc/self/exe", "--section", section, "--minutes", fmt::format("{}", options.minutes),
        "--spawned-at"};
    // Read after the other words are built, so that little but the spawn itself lies between this
    // moment and the child's start.
    const std::int64_t spawnedAt = monotonicNanoseconds();
    words.push_back(std::to_string(spawnedAt));
    std::vector<char*> arguments;
    // The pointers lead into the strings of `words`, so nothing may be added to it from here on:
    // growth could move the strings.
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    Outcome outcome;
    pid_t child = 0;
    if (posix_spawn(&child, "/proc/self/exe", nullptr, nullptr, arguments.data(), environ) != 0)
        return outcome;
    int status = 0;
    // A child killed by a signal keeps the status -1, though its usage is filled in.
    if (wait4(child, &status, 0, &outcome.usage) == child && WIFEXITED(status))
        outcome.status = WEXITSTATUS(status);
    return outcome;
}

// Wall-clock figures on a shared machine are only as good as its quiet, so the run says how busy it was.
void printLoad() {
    std::ifstream loads("/proc/loadavg");
    double lastMinute = 0;
    if (loads >> lastMinute) {
        fmt::print("Load on the machine at the start: {:.1f} over the last minute, on {} processors.\n",
                   lastMinute, std::thread::hardware_concurrency());
        // The child writes to the same stdout; without the flush its lines could come out before
        // these.
        std::fflush(stdout);
    }
}

int runAll(const Options& options) {
    const std::vector<std::string> all{"sprites", "battle", "save", "panels", "start", "hour"};
    printLoad();
    bool meets = true;
    // Named parts run in the order given, and a name given twice runs twice.
    for (const std::string& section : options.only.empty() ? all : options.only) {
        const Outcome outcome = spawnSection(section, options);
        if (outcome.status != EXIT_SUCCESS && outcome.status != kMissed) {
            fmt::print("\nThe part \"{}\" did not finish (status {}).\n", section, outcome.status);
            std::fflush(stdout);
            meets = false;
            continue;
        }
        meets &= outcome.status == EXIT_SUCCESS;
        // Linux counts ru_maxrss in kilobytes, so 307200 becomes 300 MB. The figure is reported
        // even when the battle missed a target of its own.
        if (section == "battle") {
            constexpr double kKilobytesAMegabyte = 1024;
            meets &= report("peak memory of the game, software renderer included",
                            static_cast<double>(outcome.usage.ru_maxrss) / kKilobytesAMegabyte,
                            kMostPeakMegabytes, "MB");
        }
    }
    fmt::print("\n{}\n", meets ? "Every figure meets its target." : "Some figures miss their targets.");
    return meets ? EXIT_SUCCESS : kMissed;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App app("Measures the engine and the game, and prints each figure beside its target.",
                 "lagoon-bench");
    app.add_option("parts", options.only, "Only these: sprites, battle, save, panels, start, hour");
    app.add_option("--minutes", options.minutes, "Of play in the part \"hour\"")->capture_default_str();
    // The empty group keeps the options meant for the child out of the help text.
    app.add_option("--section", options.section)->group("");
    app.add_option("--spawned-at", options.spawnedAt)->group("");
    CLI11_PARSE(app, argc, argv);
    return options.section.empty() ? runAll(options) : runSection(options);
}
