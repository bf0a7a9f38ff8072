#pragma once

namespace lagoon {

/// Hears when a wave has crossed the sea.
class GameBackgroundLayerDelegate {
public:
    virtual ~GameBackgroundLayerDelegate() = default;

    /// The wave has left the screen, whether or not it brought a new map.
    virtual void gameBackgroundImageDidChange() = 0;
};

}  // namespace lagoon
