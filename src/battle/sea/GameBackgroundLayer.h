#pragma once

#include "battle/sea/GameBackgroundLayerDelegate.h"
#include "foundation/Prelude.h"

namespace lagoon {

/// The number of a map, from 0.
using GameBackgroundImage = int;

inline constexpr int kMapCount = 6;

enum class GameBackgroundColor { White, Red, Blue, Green };

/// The sea behind the fish: one picture that covers the screen. A wave that sweeps across from the right can
/// leave another map behind it. One sweep runs at a time.
class GameBackgroundLayer : public Layer {
public:
    /// Shows the map in use.
    GameBackgroundLayer();
    static Ref<GameBackgroundLayer> create() { return make<GameBackgroundLayer>(); }

    /// A wave waiting just off the right edge, where a sweep expects it. The caller adds it to its scene,
    /// above the fish, and removes it when the sweep is over.
    static Ref<Sprite> createWave();
    static Ref<Sprite> backgroundSpriteWithImage(GameBackgroundImage image);
    static Color colorWithType(GameBackgroundColor color);

    void setDelegate(GameBackgroundLayerDelegate* delegate) { delegate_ = delegate; }
    /// Freezes a sweep where it is.
    void setPaused(bool paused);
    GameBackgroundImage image() const { return image_; }

    /// Sweeps the wave across the screen, revealing `image` behind it.
    void changeImage(GameBackgroundImage image, Ref<Node> wave);
    /// Sweeps the wave across the screen, and leaves the map as it is.
    void changeWithWave(Ref<Node> wave);
    /// The same, wiping away a picture of ink as it goes.
    void changeWithWaveAndIndianInk(Ref<Node> wave, Ref<Sprite> ink);
    void changeColor(GameBackgroundColor color, bool animated);

protected:
    void draw(Renderer& renderer) override;

private:
    void updateWave();
    void updateNewBackgroundWidth();
    void updateIndianInk();
    void finishSweep();
    void adoptIncomingBackground();
    void setBackgroundColor(GameBackgroundColor color) { tint_ = color; }

    GameBackgroundLayerDelegate* delegate_ = nullptr;
    GameBackgroundColor tint_ = GameBackgroundColor::White;
    GameBackgroundImage image_;
    Ref<Sprite> current_;
    Ref<Sprite> incoming_;
    Ref<Node> wave_;
    Ref<Sprite> ink_;
    float inkWidth_ = 0;
};

}  // namespace lagoon
