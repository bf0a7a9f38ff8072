#pragma once

#include <functional>
#include <type_traits>
#include <utility>

namespace engine {

/// A handler that is offered one argument and may leave it out: `[](MenuItem& item) {}` and `[] {}` both
/// fit a `Callback<MenuItem&>`. Calling an empty one does nothing.
template <class Argument>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class Function>
    requires(!std::is_same_v<Function, Callback> &&
             (std::is_invocable_v<Function&, Argument> || std::is_invocable_v<Function&>))
        Callback(Function function) {
        if constexpr (std::is_invocable_v<Function&, Argument>) {
            function_ = std::move(function);
        } else {
            if constexpr (std::is_same_v<Function, std::function<void()>>) {
                if (!function) return;
            }
            function_ = [function = std::move(function)](Argument) mutable { function(); };
        }
    }

    explicit operator bool() const { return static_cast<bool>(function_); }

    void operator()(Argument argument) const {
        if (function_) function_(argument);
    }

private:
    std::function<void(Argument)> function_;
};

}  // namespace engine
