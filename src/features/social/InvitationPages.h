#pragma once

#include "features/social/InvitationGift.h"
#include "foundation/Prelude.h"

// The two pages that open over the invitation screen. Each takes every touch, and is its caller's to remove.

namespace lagoon {

Ref<Layer> makeInvitationGiftPage(const InvitationGift& gift, MenuItem::Handler take);
Ref<Layer> makeInvitationRulesPage(const MenuItem::Handler& close);

}  // namespace lagoon
