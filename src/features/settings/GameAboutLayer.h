#pragma once

#include "foundation/popups/GameSubLayer.h"

namespace lagoon {

/// The game's name, version and small print. The text is an online parameter, so that it can change
/// without a new release.
class GameAboutLayer : public GameSubLayer {
public:
    GameAboutLayer(GameSubLayerTag tag, Dictionary info, bool record);
    static Ref<GameAboutLayer> create(GameSubLayerTag tag, Dictionary info, bool record) {
        return make<GameAboutLayer>(tag, std::move(info), record);
    }

    /// With "%s" where the version goes.
    static std::string getContent();
    static bool isContentReady() { return !getContent().empty(); }

    void closeButtonClicked();

private:
    void setupDisplay();
};

}  // namespace lagoon
