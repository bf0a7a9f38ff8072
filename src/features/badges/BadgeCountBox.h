#pragma once

#include "foundation/Prelude.h"

namespace lagoon {

/// A number on a red plate that grows with its digits.
class BadgeCountBox : public Sprite {
public:
    explicit BadgeCountBox(int count);
    void setCount(int count);

    /// Centred text in one of the strips of small digits.
    static Ref<CharMapLabel> makeDigits(std::string_view strip);

private:
    Ref<CharMapLabel> digits_;
};

}  // namespace lagoon
