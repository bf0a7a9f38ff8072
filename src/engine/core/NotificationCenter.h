#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Owner.h"

namespace engine {

/// Who observes what. Owner and postNotification are its public face.
class NotificationCenter {
public:
    static NotificationCenter& shared();

    void add(Owner& owner, std::string_view name, Owner::Observer observer);
    void remove(const Owner& owner, std::string_view name);
    void removeAll(const Owner& owner);
    void post(std::string_view name, const Value& object);

private:
    struct Registration {
        Owner* owner;                   // none once it is removed
        Ref<Owner::Observer> observer;  // shared, because it may replace itself while it runs
    };
    using Registrations = std::vector<Ref<Registration>>;

    static void removeFrom(Registrations& registrations, const Owner& owner);

    std::map<std::string, Registrations, std::less<>> byName_;
};

}  // namespace engine
