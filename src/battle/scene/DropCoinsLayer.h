#pragma once

#include <functional>

#include "foundation/Prelude.h"

namespace lagoon {

/// Shows coins being won, and removes itself when it is done. It credits nothing: that is the caller's job,
/// as is adding the layer to a scene. The completion may be empty.
class DropCoinsLayer : public Layer {
public:
    using Completion = std::function<void()>;

    /// A row of spinning coins flies from one point to another: a silver one for each coin below ten,
    /// otherwise a gold one for each ten, twenty at most.
    static Ref<DropCoinsLayer> createDropCoins(int amount, Vec2 from, Vec2 to, bool sound,
                                               Completion done = {});
    /// The same from the centre of the screen to the coin board.
    static Ref<DropCoinsLayer> createDropCoins(int amount, bool sound, Completion done = {});
    /// The coins of a catch: from the fish to the coin board, at a brisker pace.
    static Ref<DropCoinsLayer> createCatchCoins(int amount, Vec2 from, Completion done);
    /// A "bonus" sign with the amount, which rises and fades.
    static Ref<DropCoinsLayer> createDropExtraCoins(int amount, Completion done = {});

private:
    void initDropCoins(int amount, Vec2 from, Vec2 to, float speed, bool sound, Completion done);
    void initWithExtraCoins(int amount, Completion done);
    Action finish(Completion done);
};

}  // namespace lagoon
