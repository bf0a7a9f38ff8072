#pragma once

#include "economy/weapons/WeaponEntry.h"
#include "foundation/widgets/MaskLayer.h"

namespace lagoon {

/// The dialog that tells what a cannon does, shows it firing and, if it is locked, says how to get it.
class WeaponDescription : public MaskLayer {
public:
    explicit WeaponDescription(const WeaponEntry& weapon);

private:
    void closeWeaponDescribeLayer() { removeFromParent(); }
};

/// The crest over one of the weapon screen's boards.
void addWeaponTitle(Node& parent, std::string_view title, Vec2 position);
/// The close button that hangs on a chain beside them.
void addChainedCloseButton(Node& parent, float canvasX, float canvasY, MenuItem::Handler close);

}  // namespace lagoon
