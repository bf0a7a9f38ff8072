#include <atomic>
#include <csignal>
#include <filesystem>
#include <random>
#include <thread>

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include "common/Startup.h"
#include "data/DataManager.h"
#include "data/identity/FetionController.h"

namespace lagoon {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono;

/// What a game process tells the test, through memory that outlives it.
struct Report {
    std::atomic<long> loadedCoins;
    std::atomic<long> savedCoins;
    std::atomic<bool> loadedWhole;
    std::atomic<int> saves;
};

/// Each start of the game is a process of its own, which earns a coin and saves until it is killed.
class KilledWhileSaving : public testing::Test {
protected:
    KilledWhileSaving() {
        void* memory =
            mmap(nullptr, sizeof(Report), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        report = std::construct_at(static_cast<Report*>(memory));
    }

    ~KilledWhileSaving() override {
        munmap(report, sizeof(Report));
        fs::remove_all(folder);
    }

    /// With a limit, the system kills the process in the write that would pass it.
    pid_t start(std::optional<rlim_t> fileSizeLimit = {}) {
        report->saves = 0;
        const pid_t game = fork();
        if (game == 0) play(fileSizeLimit);
        return game;
    }

    /// Starts the game, checks what it found, and lets it finish two saves.
    pid_t startAndCheck() {
        const long lastFinished = report->savedCoins;
        const pid_t game = start();
        while (report->saves < 2 && waitpid(game, nullptr, WNOHANG) == 0) std::this_thread::sleep_for(50us);
        EXPECT_GE(report->saves, 2);
        EXPECT_TRUE(report->loadedWhole);
        EXPECT_GE(report->loadedCoins, lastFinished);
        return game;
    }

    static int signalThatEnded(pid_t game) {
        int status = 0;
        waitpid(game, &status, 0);
        return WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    }

    static void killNow(pid_t game) {
        kill(game, SIGKILL);
        EXPECT_EQ(signalThatEnded(game), SIGKILL);
    }

    const fs::path folder = fs::temp_directory_path() / formatText("lagoon-killed-%d", getpid());
    Report* report;

private:
    [[noreturn]] void play(std::optional<rlim_t> fileSizeLimit) {
        if (host::prepare(host::programPath(), folder, {})) _exit(1);
        FetionController::getInstance().setVisitorLogin(true);
        DataManager& data = DataManager::sharedManager();
        data.intializeData("0");
        // The coins are written near the end of the file, and their twin near its start.
        report->loadedCoins = data.getUserCoins();
        report->loadedWhole = data.getUserCoins() == DataClassUser::kStartingCoins + data.getNewAddBadge();

        if (fileSizeLimit) {
            const rlimit noCore{0, 0}, limit{*fileSizeLimit, *fileSizeLimit};
            setrlimit(RLIMIT_CORE, &noCore);
            setrlimit(RLIMIT_FSIZE, &limit);
        }
        for (;; ++report->saves) {
            data.offsetUserCoins(1);
            data.setNewAddBadge(data.getNewAddBadge() + 1);
            data.saveGameData();
            report->savedCoins = data.getUserCoins();
        }
    }
};

TEST_F(KilledWhileSaving, AtRandomMomentsEveryStartFindsAWholeSaveNoOlderThanTheLastFinished) {
    std::mt19937 random(1);
    for (int round = 0; round < 100 && !HasFailure(); ++round) {
        const auto began = steady_clock::now();
        const pid_t game = startAndCheck();
        const auto startAndTwoSaves = duration_cast<microseconds>(steady_clock::now() - began);
        std::this_thread::sleep_for(microseconds(random() % (startAndTwoSaves.count() / 2 + 1)));
        killNow(game);

        // Starting saves as well, and is killed as well.
        const pid_t starting = start();
        std::this_thread::sleep_for(microseconds(random() % (startAndTwoSaves.count() + 1)));
        killNow(starting);
    }
    EXPECT_GE(report->savedCoins, 400);
    EXPECT_FALSE(fs::exists(folder / "GameData0.damaged"));
}

TEST_F(KilledWhileSaving, InTheMiddleOfTheWriteItself) {
    killNow(startAndCheck());
    const rlim_t size = fs::file_size(folder / "GameData0");
    for (const rlim_t written : {rlim_t{0}, rlim_t{1}, size / 2, size - 1}) {
        EXPECT_EQ(signalThatEnded(start(written)), SIGXFSZ);
        killNow(startAndCheck());
    }
}

}  // namespace
}  // namespace lagoon
