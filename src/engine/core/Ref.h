#pragma once

#include <memory>
#include <type_traits>
#include <utility>

namespace engine {

template <class T>
using Ref = std::shared_ptr<T>;

template <class T>
using WeakRef = std::weak_ptr<T>;

class Owner;
void retire(Owner& owner);

namespace detail {

// Ends an owner's timers, observers and guards before its destructor starts, so that nothing which that
// destructor sets off can call back into the half-destroyed object.
template <class T>
struct RetiringAllocator {
    using value_type = T;

    RetiringAllocator() = default;
    template <class Other>
    RetiringAllocator(const RetiringAllocator<Other>&) {}

    T* allocate(std::size_t count) { return std::allocator<T>().allocate(count); }
    void deallocate(T* memory, std::size_t count) { std::allocator<T>().deallocate(memory, count); }

    template <class Object>
    void destroy(Object* object) {
        if constexpr (std::is_base_of_v<Owner, Object>) retire(*object);
        std::destroy_at(object);
    }
};

}  // namespace detail

/// Makes a shared object. This is the one way to make a node.
template <class T, class... Arguments>
Ref<T> make(Arguments&&... arguments) {
    return std::allocate_shared<T>(detail::RetiringAllocator<T>(), std::forward<Arguments>(arguments)...);
}

/// The home of a singleton: built on first use and never destroyed, so the order in which statics end
/// cannot matter. A class with a private constructor befriends it.
///
///     static Immortal<Wallet> instance;
///     return *instance;
template <class T>
class Immortal {
public:
    template <class... Arguments>
    explicit Immortal(Arguments&&... arguments) : value_(std::forward<Arguments>(arguments)...) {}
    Immortal(const Immortal&) = delete;
    Immortal& operator=(const Immortal&) = delete;
    ~Immortal() {}

    T& operator*() { return value_; }
    T* operator->() { return &value_; }

private:
    union {
        T value_;
    };
};

}  // namespace engine
