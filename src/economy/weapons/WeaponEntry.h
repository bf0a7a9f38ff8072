#pragma once

#include "foundation/Prelude.h"
#include "foundation/codes/WeaponCode.h"
#include "foundation/text/ValueText.h"

namespace lagoon {

/// One row of the stored weapon table.
struct WeaponEntry {
    WeaponCode code;
    bool isLock;
    /// The ways to come by the cannon; 0 where one does not apply.
    int level;
    int vip;
    int sign;

    static WeaponEntry from(const Value& stored) {
        const Value& unlock = stored["unlock"];
        return {WeaponCode{IntValueFromString(stored["code"])}, BoolValueFromString(stored["isLock"]),
                IntValueFromString(unlock["level"]), IntValueFromString(unlock["vip"]),
                IntValueFromString(unlock["sign"])};
    }
};

}  // namespace lagoon
