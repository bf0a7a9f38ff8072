#pragma once

#include "foundation/Prelude.h"

namespace lagoon {

/// The total of a super weapon, slammed onto a plate in the middle of the screen. Its owner removes it.
class FinalScoreBoard : public Node {
public:
    explicit FinalScoreBoard(int total);

private:
    void addPlate(float labelWidth);
    void addSparkles(Size area);
    void rattle();
};

}  // namespace lagoon
