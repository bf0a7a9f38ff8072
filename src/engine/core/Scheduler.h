#pragma once

#include <string>
#include <vector>

#include "engine/core/Owner.h"

namespace engine {

/// The timers of all owners, run in the order of their making. Owner is its public face.
class Scheduler {
public:
    static Scheduler& shared();

    enum class Repeats : bool { No, Yes };

    /// A timer with an empty key has no name and never replaces another.
    void schedule(Owner& owner, std::string_view key, float interval, Repeats repeats,
                  Owner::TimerCallback callback);
    void cancel(const Owner& owner, std::string_view key);
    void cancelAll(const Owner& owner);
    bool has(const Owner& owner, std::string_view key) const { return find(owner, key) != nullptr; }

    /// Timers made during a step start with the next one.
    void step(float seconds);
    /// Lets go of the ended timers, and so of whatever their call-backs own.
    void sweep();

private:
    struct Timer {
        Owner* owner;  // none once it has ended
        std::string key;
        float interval;
        double elapsed;
        Repeats repeats;
        Ref<Owner::TimerCallback> callback;  // shared, because it may replace itself while it runs
    };

    Timer* find(const Owner& owner, std::string_view key) const;

    std::vector<Ref<Timer>> timers_;
};

}  // namespace engine
