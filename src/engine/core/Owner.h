#pragma once

#include <string_view>
#include <utility>

#include "engine/core/Callback.h"
#include "engine/core/Ref.h"

namespace engine {

class Value;

/// Whatever has timers, observes notifications or hands out call-backs. All three end with their owner, so
/// their closures may capture a plain `this`. Every node is an owner; any other class may derive from it or
/// hold one as a member. It is ready for use in constructors.
class Owner {
public:
    /// Gets the time since the timer last ran, never less than its interval.
    using TimerCallback = Callback<float>;
    /// Gets what was posted with the notification.
    using Observer = Callback<const Value&>;

    Owner() = default;
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;
    virtual ~Owner();

    /// Runs `callback` every `interval` seconds, at most once a frame; with interval 0, every frame. Timers
    /// run whether or not their owner is on stage. Scheduling a running `key` again changes its interval
    /// and call-back, keeps its elapsed time and never doubles it. A timer may cancel or re-arm itself.
    void schedule(std::string_view key, float interval, TimerCallback callback);
    /// Runs `callback` once. Scheduling a waiting `key` again starts the delay afresh.
    void scheduleOnce(std::string_view key, float delay, TimerCallback callback);
    /// A single shot without a name; any number may be waiting.
    void after(float delay, TimerCallback callback);
    void unschedule(std::string_view key);
    void unscheduleAll();
    bool isScheduled(std::string_view key) const;

    /// Holds this owner's timers, present and future. A flag, not a count.
    void pauseTimers() { timersPaused_ = true; }
    void resumeTimers() { timersPaused_ = false; }
    bool timersPaused() const { return timersPaused_; }

    /// Observing a name again replaces the observer, so a notification is never delivered twice.
    void observe(std::string_view name, Observer observer);
    void stopObserving(std::string_view name);
    void stopObservingAll();

    /// Wraps a call-back that may outlive this owner (a server reply, an action on another node) so that
    /// it runs only while the owner lives.
    template <class Function>
    auto guard(Function function) {
        return [ alive = lifetime(), function = std::move(function) ]<class... Arguments>(
            Arguments && ... arguments) requires std::is_invocable_v<const Function&, Arguments...> {
            if (!alive.expired()) function(std::forward<Arguments>(arguments)...);
        };
    }

    /// Expires when the owner dies.
    WeakRef<void> lifetime();

private:
    friend void retire(Owner& owner);

    Ref<void> lifetime_;
    bool timersPaused_ = false;
    // Most owners are sprites that never use either service; these spare them the search when they die.
    bool usesTimers_ = false;
    bool usesNotifications_ = false;
};

}  // namespace engine
