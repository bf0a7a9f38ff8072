#pragma once

#include "foundation/Prelude.h"

namespace lagoon {

/// A sprite whose colour and opacity show on its children too.
class KvSprite : public Sprite {
public:
    KvSprite() { setTintsChildren(true); }
    static Ref<KvSprite> create() { return make<KvSprite>(); }
};

}  // namespace lagoon
