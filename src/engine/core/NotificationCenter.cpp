/*
 * Keeps, for each notification name, a list of registrations in the order they were made, at most
 * one per owner, and calls them synchronously on post. Registrations are shared by reference, so a
 * post that walks its own copy of the list still sees removals and replacements made by the
 * observers it calls.
 */
#include "engine/core/NotificationCenter.h"

#include "engine/core/Notifications.h"
#include "engine/core/Sweep.h"

namespace engine {

NotificationCenter& NotificationCenter::shared() {
    static Immortal<NotificationCenter> instance;
    return *instance;
}

void NotificationCenter::add(Owner& owner, std::string_view name, Owner::Observer observer) {
    auto shared = std::make_shared<Owner::Observer>(std::move(observer));
    Registrations& registrations = byName_[std::string(name)];
    for (const Ref<Registration>& registration : registrations) {
        // Replacing in place keeps the owner's position in the calling order. A post still to
        // reach this registration calls the new observer.
        if (registration->owner == &owner) return registration->observer.swap(shared);
    }
    registrations.push_back(std::make_shared<Registration>(Registration{&owner, std::move(shared)}));
}

void NotificationCenter::removeFrom(Registrations& registrations, const Owner& owner) {
    sweepList(registrations, [&](Registration& registration) {
        // Clearing the owner matters beyond this list: a running post holds the same registration
        // in its copy and skips it by this mark.
        if (registration.owner == &owner) registration.owner = nullptr;
        return registration.owner == nullptr;
    });
}

void NotificationCenter::remove(const Owner& owner, std::string_view name) {
    if (const auto found = byName_.find(name); found != byName_.end()) removeFrom(found->second, owner);
}

void NotificationCenter::removeAll(const Owner& owner) {
    for (auto& [name, registrations] : byName_) removeFrom(registrations, owner);
}

void NotificationCenter::post(std::string_view name, const Value& object) {
    const auto found = byName_.find(name);
    if (found == byName_.end()) return;
    // Both are copied because an observer may change the list, or the container that holds the object.
    const Value posted = object;
    for (const Ref<Registration>& registration : Registrations(found->second)) {
        if (!registration->owner) continue;
        // Holds the observer while it runs, since it may replace or remove itself and would
        // otherwise destroy its own closure.
        const Ref<Owner::Observer> observer = registration->observer;
        (*observer)(posted);
    }
}

void postNotification(std::string_view name, const Value& object) {
    NotificationCenter::shared().post(name, object);
}

}  // namespace engine
