#pragma once

namespace lagoon {

class GameFish;

class GameFishLayerDelegate {
public:
    virtual ~GameFishLayerDelegate() = default;

    /// A catch is due to be paid. The delegate removes the fish's body, which is now transparent.
    virtual void gameFishLayerFishDidCaptured(GameFish& fish) = 0;

    /// A timed shoal is on its way, and the other fish are hurrying off.
    virtual void gameFishLayerShoalWillBegin() {}
};

}  // namespace lagoon
