#pragma once

#include <algorithm>

#include "foundation/codes/PropType.h"

namespace lagoon {

/// The state of one prop kind during a battle: how many shots or seconds are left, whether it is running and
/// whether it came from a card. The count is never negative, and a model starts disabled.
class PropModel {
public:
    /// Holds what one prop of the kind is worth.
    static PropModel create(PropType type, bool isCard);
    static PropModel create(PropType type, int count);
    static PropModel propModelZero(PropType type) { return create(type, 0); }

    PropType getType() const { return type_; }
    PropCountType getCountType() const { return countTypeOf(type_); }
    bool isCard() const { return isCard_; }
    void setIsCard(bool isCard) { isCard_ = isCard; }

    int getCountNumber() const { return count_; }
    /// These answer the new count.
    int setCountNumber(int count) { return count_ = std::max(count, 0); }
    int offsetCountNumber(int delta) { return setCountNumber(count_ + delta); }
    int addCountNumber(const PropModel& other) { return offsetCountNumber(other.count_); }
    int decreaseCountNumber() { return offsetCountNumber(-1); }
    void resetCountNumber() { count_ = 0; }

    bool isEnabled() const { return enabled_; }
    /// Starts the prop if anything is left of it, and answers the count.
    int activate();
    void deactivate() { enabled_ = false; }

private:
    explicit PropModel(PropType type) : type_(type) {}

    PropType type_;
    int count_ = 0;
    bool isCard_ = false;
    bool enabled_ = false;
};

}  // namespace lagoon
