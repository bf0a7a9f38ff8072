#pragma once

#include <vector>

#include "engine/core/Ref.h"

namespace engine {

/// Removes the ended entries of a list and keeps the others in order. They die only once the list is whole
/// again, because what they own may come back to it from a destructor.
template <class T>
void sweepList(std::vector<Ref<T>>& list, auto hasEnded) {
    std::vector<Ref<T>> ended;
    for (Ref<T>& entry : list) {
        if (hasEnded(*entry)) ended.push_back(std::move(entry));
    }
    if (!ended.empty()) std::erase(list, nullptr);
}

}  // namespace engine
