#include "engine/core/Threads.h"

#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {
namespace {

using Work = std::function<void()>;

constexpr std::size_t kMostWorkers = 8;

struct Pool {
    std::mutex mutex;
    std::condition_variable workArrived;
    std::vector<std::thread> workers;
    std::deque<Work> waiting;
    std::vector<Work> posted;
    std::size_t running = 0;
    std::atomic<bool> stopping = false;
};

Pool& pool() {
    static Immortal<Pool> instance;
    return *instance;
}

void serve() {
    Pool& shared = pool();
    std::unique_lock lock(shared.mutex);
    while (true) {
        shared.workArrived.wait(lock, [&] { return shared.stopping || !shared.waiting.empty(); });
        if (shared.stopping) return;
        Work work = std::move(shared.waiting.front());
        shared.waiting.pop_front();
        ++shared.running;
        lock.unlock();
        std::exchange(work, nullptr)();
        lock.lock();
        --shared.running;
    }
}

}  // namespace

void runOnMainThread(Work work) {
    const std::lock_guard lock(pool().mutex);
    pool().posted.push_back(std::move(work));
}

void runOnWorker(Work work) {
    // No worker may still be inside a library when the process takes that library down.
    [[maybe_unused]] static const int stopsAtExit = std::atexit(Threads::stop);

    Pool& shared = pool();
    const std::lock_guard lock(shared.mutex);
    shared.waiting.push_back(std::move(work));
    const bool allTaken = shared.running + shared.waiting.size() > shared.workers.size();
    if (allTaken && shared.workers.size() < kMostWorkers && !shared.stopping)
        shared.workers.emplace_back(serve);
    shared.workArrived.notify_one();
}

void Threads::runPostedWork() {
    std::vector<Work> due;
    {
        const std::lock_guard lock(pool().mutex);
        due.swap(pool().posted);
    }
    for (const Work& work : due) work();
}

bool Threads::busy() {
    const std::lock_guard lock(pool().mutex);
    return pool().running > 0 || !pool().waiting.empty() || !pool().posted.empty();
}

void Threads::stop() {
    Pool& shared = pool();
    {
        const std::lock_guard lock(shared.mutex);
        shared.stopping = true;
    }
    shared.workArrived.notify_all();
    for (std::thread& worker : std::exchange(shared.workers, {})) worker.join();
    std::exchange(shared.waiting, {}).clear();
    std::exchange(shared.posted, {}).clear();
    shared.stopping = false;
}

bool Threads::stopping() { return pool().stopping; }

}  // namespace engine
