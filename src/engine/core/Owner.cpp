/*
 * Passes an owner's timers on to the Scheduler and its observers to the NotificationCenter, and
 * cancels both when it dies. The two usage flags are set before each registration, and retire
 * relies on them to skip services that were not used, so a new way to register must set them too.
 */
#include "engine/core/Owner.h"

#include "engine/core/NotificationCenter.h"
#include "engine/core/Scheduler.h"

namespace engine {

void retire(Owner& owner) {
    // Comes first, so that guarded call-backs are already dead while the timers and observers are
    // being removed.
    owner.lifetime_.reset();
    owner.unscheduleAll();
    owner.stopObservingAll();
}

Owner::~Owner() { retire(*this); }

void Owner::schedule(std::string_view key, float interval, TimerCallback callback) {
    usesTimers_ = true;
    Scheduler::shared().schedule(*this, key, interval, Scheduler::Repeats::Yes, std::move(callback));
}

void Owner::scheduleOnce(std::string_view key, float delay, TimerCallback callback) {
    usesTimers_ = true;
    Scheduler::shared().schedule(*this, key, delay, Scheduler::Repeats::No, std::move(callback));
}

void Owner::after(float delay, TimerCallback callback) { scheduleOnce({}, delay, std::move(callback)); }

void Owner::unschedule(std::string_view key) { Scheduler::shared().cancel(*this, key); }

void Owner::unscheduleAll() {
    // The flag is cleared along with the timers, so a second call, such as the destructor's after
    // an earlier retire, does no search.
    if (std::exchange(usesTimers_, false)) Scheduler::shared().cancelAll(*this);
}

bool Owner::isScheduled(std::string_view key) const { return Scheduler::shared().has(*this, key); }

void Owner::observe(std::string_view name, Observer observer) {
    usesNotifications_ = true;
    NotificationCenter::shared().add(*this, name, std::move(observer));
}

void Owner::stopObserving(std::string_view name) { NotificationCenter::shared().remove(*this, name); }

void Owner::stopObservingAll() {
    if (std::exchange(usesNotifications_, false)) NotificationCenter::shared().removeAll(*this);
}

WeakRef<void> Owner::lifetime() {
    // Made at the first request and shared by all later guards. Only its ownership counts, not the
    // bool: resetting it expires them together.
    if (!lifetime_) lifetime_ = std::make_shared<bool>();
    return lifetime_;
}

}  // namespace engine
