#include "engine/core/Scheduler.h"

#include <algorithm>

#include "engine/core/Sweep.h"

namespace engine {
namespace {

// Sixty sixtieths of a second must make a second, however they were rounded.
constexpr double kToleranceSeconds = 1e-4;

}  // namespace

Scheduler& Scheduler::shared() {
    static Immortal<Scheduler> instance;
    return *instance;
}

Scheduler::Timer* Scheduler::find(const Owner& owner, std::string_view key) const {
    if (key.empty()) return nullptr;
    const auto found = std::ranges::find_if(
        timers_, [&](const Ref<Timer>& timer) { return timer->owner == &owner && timer->key == key; });
    return found == timers_.end() ? nullptr : found->get();
}

void Scheduler::schedule(Owner& owner, std::string_view key, float interval, Repeats repeats,
                         Owner::TimerCallback callback) {
    auto shared = std::make_shared<Owner::TimerCallback>(std::move(callback));
    Timer* running = find(owner, key);
    if (running && repeats == Repeats::Yes) {
        running->interval = interval;
        running->repeats = repeats;
        running->callback = std::move(shared);
        return;
    }
    if (running) running->owner = nullptr;
    timers_.push_back(
        std::make_shared<Timer>(Timer{&owner, std::string(key), interval, 0, repeats, std::move(shared)}));
}

void Scheduler::cancel(const Owner& owner, std::string_view key) {
    if (Timer* timer = find(owner, key)) timer->owner = nullptr;
}

void Scheduler::cancelAll(const Owner& owner) {
    for (const Ref<Timer>& timer : timers_) {
        if (timer->owner == &owner) timer->owner = nullptr;
    }
}

void Scheduler::step(float seconds) {
    const std::size_t count = timers_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Timer& timer = *timers_[i];
        if (!timer.owner || timer.owner->timersPaused()) continue;
        timer.elapsed += seconds;
        if (timer.elapsed + kToleranceSeconds < timer.interval) continue;

        const float elapsed = std::max(static_cast<float>(timer.elapsed), timer.interval);
        timer.elapsed = 0;
        if (timer.repeats == Repeats::No) timer.owner = nullptr;
        const Ref<Owner::TimerCallback> callback = timer.callback;
        (*callback)(elapsed);
    }
}

void Scheduler::sweep() {
    sweepList(timers_, [](const Timer& timer) { return timer.owner == nullptr; });
}

}  // namespace engine
