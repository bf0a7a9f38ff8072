#pragma once

namespace lagoon {

/// A value that eases from 0 to 1 as it is fed time. To start again, make a new one.
class KvEaseController {
public:
    enum class Type : int { Linear = 1, InOut = 2, Out = 3 };

    KvEaseController(float duration, Type type);

    /// Advances the time and answers the value.
    float update(float seconds);

private:
    float easeLine() const;
    float easeInOut() const;
    float easeOut() const;

    Type type_;
    float duration_;
    float elapsed_ = 0;
};

}  // namespace lagoon
