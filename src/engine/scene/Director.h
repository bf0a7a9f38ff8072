#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Image.h"
#include "engine/scene/Layer.h"

namespace engine {

/// Runs the scene: keeps the time, fits the design to the screen, and changes scenes.
///
/// The game advances in fixed steps of the frame interval, whatever the display's rate. One frame is: work
/// posted to the main thread, a change of scene, actions, timers, drawing, and the end of removed nodes.
class Director {
public:
    static Director& shared();

    // The screen.

    /// In pixels; zero until the host has a surface.
    Size frameSize() const { return frameSize_; }
    void setFrameSize(Size pixels);
    /// The design fills the frame without borders, and what overflows is cropped evenly: the visible origin
    /// is often not zero.
    void setDesignResolution(Size points);
    Size designSize() const { return designSize_; }
    Rect visibleRect() const { return visibleRect_; }
    Size visibleSize() const { return visibleRect_.size; }
    Vec2 visibleOrigin() const { return visibleRect_.origin; }
    /// Pixels of art to the point.
    float contentScale() const { return contentScale_; }
    void setContentScale(float scale) { contentScale_ = scale; }

    // Scenes.

    /// Shows `scene` from the next frame on, in place of the present one if there is one. With a fade the
    /// old scene darkens and the new one brightens; both are on stage meanwhile and neither is touched.
    void runScene(Ref<Scene> scene, float fadeSeconds = 0);
    /// The scene last given to `runScene`, even before it has entered, so that whatever is added to it is
    /// not lost in a change. None at first.
    Ref<Scene> runningScene() const { return nextScene_ ? nextScene_ : scene_; }
    bool isChangingScene() const { return nextScene_ || changing_; }
    /// Asks the host to close the game.
    void end() { ended_ = true; }
    bool hasEnded() const { return ended_; }

    // Time.

    float frameInterval() const { return frameInterval_; }
    void setFrameInterval(float seconds) { frameInterval_ = seconds; }
    /// A paused director stops all actions and timers, but draws and takes touches.
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    bool isPaused() const { return paused_; }
    /// While the animation is stopped there are no frames at all.
    void stopAnimation() { animating_ = false; }
    void startAnimation();
    bool isAnimating() const { return animating_; }
    std::uint64_t frameCount() const { return frameCount_; }

    /// Has every texture and shader made anew, after the drawing context was lost.
    void reloadGraphics();

    // The host's side.

    /// Runs the frames that `realSeconds` are worth, and answers whether there was one to present. Catching
    /// up after a stall is bounded.
    bool advance(double realSeconds);
    /// Runs one frame. Without rasterising, all is done but the graphics card's part.
    void runFrame(bool rasterise);
    /// Draws the present state, and reads it back.
    Image screenshot();
    /// Where in the window the frame is shown, in pixels from the bottom left; all of the frame at first.
    void setViewport(const Rect& pixels) { viewport_ = pixels; }
    /// Pixels of the window to the point.
    float pixelDensity() const { return viewport_.size.height / visibleRect_.size.height; }
    /// Between frame pixels, from the top left, and the world.
    Vec2 frameToWorld(Vec2 pixel) const;
    Vec2 worldToFrame(Vec2 point) const;
    /// A node of the host's, drawn over every scene; none removes it.
    void setOverlay(Ref<Node> overlay);
    const Ref<Node>& overlay() const { return overlay_; }
    /// Lets the scenes go and stops the workers and the sound, before the process ends.
    void shutDown();

    /// Keeps an object alive until the end of this frame.
    void holdUntilFrameEnds(Ref<void> object) { held_.push_back(std::move(object)); }

private:
    void changeScene();
    void dismiss(Ref<Scene>& slot);
    void draw(bool rasterise);
    void releaseHeld();

    Size frameSize_;
    Size designSize_;
    Rect visibleRect_{0, 0, 1, 1};
    Rect viewport_{0, 0, 1, 1};
    float contentScale_ = 1;

    Ref<Scene> scene_;
    Ref<Scene> nextScene_;
    Ref<Scene> leavingScene_;
    Ref<Node> overlay_;
    float nextFadeSeconds_ = 0;
    float fadeSeconds_ = 0;
    float fadeElapsed_ = 0;
    bool changing_ = false;
    std::vector<Ref<void>> held_;
    std::vector<Ref<void>> dying_;

    float frameInterval_ = 1.0f / 60;
    double backlog_ = 0;  // real seconds not yet played
    std::uint64_t frameCount_ = 0;
    bool paused_ = false;
    bool animating_ = true;
    bool justStarted_ = false;
    bool ended_ = false;
};

}  // namespace engine
