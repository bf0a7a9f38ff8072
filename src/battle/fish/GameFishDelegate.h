#pragma once

namespace lagoon {

class GameFish;

class GameFishDelegate {
public:
    virtual ~GameFishDelegate() = default;

    /// The fish has finished struggling in the net. It lives at least until this returns.
    virtual void gameFishCaptureActionDidEnd(GameFish& fish) = 0;
};

}  // namespace lagoon
