#pragma once

#include <string>

namespace lagoon::host {

/// Keeps a second copy of the game off a data folder, where the two would overwrite each other's save. The
/// system lets go of it however the process ends.
class InstanceLock {
public:
    explicit InstanceLock(const std::string& directory);
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;
    ~InstanceLock();

    bool isHeldByAnother() const { return heldByAnother_; }

private:
    int descriptor_;
    bool heldByAnother_;
};

}  // namespace lagoon::host
