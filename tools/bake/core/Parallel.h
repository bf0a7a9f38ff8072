#pragma once

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace bake {

/// Calls `work` for each of `items` on all cores, and returns when all are done. `work` must not throw.
template <typename Items, typename Work>
void inParallel(Items& items, const Work& work) {
    std::atomic<std::size_t> next = 0;
    const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
    std::vector<std::jthread> workers;
    while (workers.size() < std::min(cores, items.size())) {
        workers.emplace_back([&] {
            for (std::size_t index = next++; index < items.size(); index = next++) work(items[index]);
        });
    }
}

}  // namespace bake
