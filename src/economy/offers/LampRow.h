#pragma once

#include "foundation/Prelude.h"

namespace lagoon {

/// Eleven fairground lamps, white and red, that flash by turns. It stands at its first lamp.
class LampRow : public Node {
public:
    LampRow();

    void lampNormalRun() { runEvery(0.2f); }
    void lampFastRun() { runEvery(0.1f); }

private:
    void initLight();
    void runEvery(float seconds);
    void lampRun();
    void buildLampByNum(int number);

    float interval_ = 0;
    bool oddLampsNext_ = true;
};

}  // namespace lagoon
