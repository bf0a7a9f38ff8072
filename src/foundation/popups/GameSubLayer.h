#pragma once

#include "foundation/Prelude.h"
#include "foundation/popups/GameSubLayerTag.h"

namespace lagoon {

/// The base of every panel that opens over the battle. It swallows the touches that its own buttons leave,
/// and for as long as it lives it has an entry with the pop-up manager and counts as a prompt on screen.
/// To close a panel, `hide` it or remove it; the rest follows when it dies, so nothing else may hold it.
///
/// A panel builds itself in its constructor, and offers `static Ref<Panel> create(tag, info, record)`.
class GameSubLayer : public Layer {
public:
    static constexpr float kSlideSeconds = 0.3f;

    /// `info` may be none. `record` is false when the manager rebuilds a panel whose entry it already has.
    GameSubLayer(GameSubLayerTag tag, Dictionary info, bool record);
    ~GameSubLayer() override;

    GameSubLayerTag sublayerTag() const { return sublayerTag_; }
    const Dictionary& info() const { return info_; }

    /// Slides in from the right.
    void show();
    /// Slides out to the right and removes itself. Its buttons are dead from now on.
    void hide();
    bool isHiding() const { return hiding_; }

    bool onTouchBegan(const Touch& /*touch*/) override { return true; }

private:
    void createSublayer(bool record);
    void destroySublayer();
    static void enterSublayer(GameSubLayerTag tag);
    static void exitSublayer(GameSubLayerTag tag);

    GameSubLayerTag sublayerTag_;
    Dictionary info_;
    int generation_ = 0;
    bool hiding_ = false;
};

/// A pop-up with nothing on it.
class GameSailLayer : public GameSubLayer {
public:
    using GameSubLayer::GameSubLayer;

    static Ref<GameSailLayer> create(GameSubLayerTag tag, Dictionary info, bool record) {
        return make<GameSailLayer>(tag, std::move(info), record);
    }
};

}  // namespace lagoon
