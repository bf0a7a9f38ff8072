#pragma once

#include <vector>

#include "foundation/Prelude.h"
#include "foundation/codes/WeaponCode.h"

namespace lagoon {

class GameBulletNormal;

/// A small stage on which a cannon fires again and again, with the battle's own bullets. It is anchored at
/// its centre.
class WeaponDemonstration : public Node {
public:
    explicit WeaponDemonstration(WeaponCode weapon);

private:
    void fire();
    void launchBullets();
    void launchLightning();
    void openNets();

    WeaponCode describedWeapon_;
    Ref<Node> demoStage_;
    Ref<Node> cannon_;
    std::vector<Ref<GameBulletNormal>> demoBullets_;
};

}  // namespace lagoon
