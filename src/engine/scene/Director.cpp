/*
 * Drives the game in fixed steps. `advance` turns real time into a backlog of whole frames, and
 * each frame runs posted work, scene changes, actions and the scheduler, then draws, then releases
 * what was held. Scenes are only queued by `runScene` and swapped at the start of a frame, with
 * the old one kept until its fade ends. Removed scenes and overlays go through the held list, so
 * that none is destroyed while its own code may still be running.
 */
#include "engine/scene/Director.h"

#include <algorithm>

#include "engine/actions/ActionRunner.h"
#include "engine/audio/Audio.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Threads.h"
#include "engine/input/Accelerometer.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/Context.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

constexpr int kMostFramesToCatchUp = 5;
// A display at the game's own rate jitters by about this much; heeding it would drop and double frames.
constexpr double kDisplayJitterSeconds = 0.001;

}  // namespace

Director& Director::shared() {
    static Immortal<Director> instance;
    return *instance;
}

void Director::setFrameSize(Size pixels) {
    frameSize_ = pixels;
    viewport_ = {{}, pixels};
    // Until a design size is set, one point is one pixel; after that, a new frame size keeps the
    // design.
    setDesignResolution(designSize_ == Size{} ? pixels : designSize_);
}

void Director::setDesignResolution(Size points) {
    designSize_ = points;
    // The larger ratio fills the frame and crops the design along the other axis. A frame of 2000
    // by 1000 with a design of 1000 by 600 gives a scale of 2 and shows 1000 by 500 points around
    // the centre. Before the frame size is known the scale is 0, and the whole design counts as
    // visible.
    const float scale = std::max(frameSize_.width / points.width, frameSize_.height / points.height);
    visibleRect_ = Rect::around(points.center(), scale > 0 ? frameSize_ / scale : points);
}

Vec2 Director::frameToWorld(Vec2 pixel) const {
    // Frame pixels run down from the top and world points run up, hence the flip: pixel row 0 is
    // the top edge of the visible rectangle.
    return visibleRect_.at(pixel.x / frameSize_.width, 1 - pixel.y / frameSize_.height);
}

Vec2 Director::worldToFrame(Vec2 point) const {
    const Vec2 inside = point - visibleRect_.origin;
    return frameSize_.at(inside.x / visibleRect_.size.width, 1 - inside.y / visibleRect_.size.height);
}

void Director::runScene(Ref<Scene> scene, float fadeSeconds) {
    // A scene still waiting is replaced without ever having been entered.
    dismiss(nextScene_);
    nextScene_ = std::move(scene);
    nextFadeSeconds_ = fadeSeconds;
}

void Director::dismiss(Ref<Scene>& slot) {
    // The slot is emptied first, so code called from `exit` or `cleanUp` cannot dismiss the same
    // scene again.
    const Ref<Scene> scene = std::exchange(slot, nullptr);
    if (!scene) return;
    scene->exit();
    scene->cleanUp();
    holdUntilFrameEnds(scene);
}

void Director::changeScene() {
    if (nextScene_) {
        TouchDispatcher::shared().cancelAll();
        TouchDispatcher::shared().setEnabled(false);
        // A change that arrives during a fade ends that fade: its leaving scene goes now, and the
        // scene that was coming in becomes the leaving one.
        dismiss(leavingScene_);
        leavingScene_ = std::exchange(scene_, std::exchange(nextScene_, nullptr));
        // The first scene has nothing to fade from. With no fade the old scene exits before the
        // new one enters, and the change finishes in this same frame.
        fadeSeconds_ = leavingScene_ ? nextFadeSeconds_ : 0;
        fadeElapsed_ = 0;
        changing_ = true;
        if (fadeSeconds_ <= 0) dismiss(leavingScene_);
        scene_->enter();
    } else if (changing_ && !paused_) {
        fadeElapsed_ += frameInterval_;
    }

    if (changing_ && fadeElapsed_ >= fadeSeconds_) {
        dismiss(leavingScene_);
        changing_ = false;
        TouchDispatcher::shared().setEnabled(true);
        scene_->finishTransition();
    }
}

void Director::setOverlay(Ref<Node> overlay) {
    if (overlay_) {
        overlay_->exit();
        holdUntilFrameEnds(overlay_);
    }
    overlay_ = std::move(overlay);
    if (overlay_) overlay_->enter();
}

void Director::startAnimation() {
    if (!std::exchange(animating_, true)) justStarted_ = true;
}

void Director::reloadGraphics() { Context::forgetEverything(); }

bool Director::advance(double realSeconds) {
    if (!animating_) return false;
    const bool onTheBeat = std::abs(realSeconds - frameInterval_) < kDisplayJitterSeconds;
    // The first step after a start counts as exactly one frame, however long the wait before it.
    // At 60 frames a second, a step of 0.017 s is within the jitter and also counts as one.
    backlog_ += std::exchange(justStarted_, false) || onTheBeat ? frameInterval_ : realSeconds;
    // A stall of half a second at 60 frames a second is cut to five frames; the rest of the time
    // is dropped.
    backlog_ = std::min(backlog_, kMostFramesToCatchUp * static_cast<double>(frameInterval_));

    bool ran = false;
    while (backlog_ >= frameInterval_) {
        backlog_ -= frameInterval_;
        // Of several frames run to catch up, only the last is rasterised.
        runFrame(backlog_ < frameInterval_);
        ran = true;
    }
    return ran;
}

void Director::runFrame(bool rasterise) {
    if (!animating_) return;
    ++frameCount_;
    // Posted work comes before the scene change, so a scene it queues starts in this frame. Both
    // go on while paused, though a fade stands still.
    Threads::runPostedWork();
    changeScene();
    if (!paused_) {
        Accelerometer::deliver();
        ActionRunner::shared().step(frameInterval_);
        Scheduler::shared().step(frameInterval_);
    }
    draw(rasterise);
    releaseHeld();
}

void Director::draw(bool rasterise) {
    Renderer& renderer = Renderer::shared();
    renderer.render({.viewport = viewport_, .world = visibleRect_, .rasterise = rasterise},
                    [this, &renderer] {
                        // A leaving scene is kept only when the fade is longer than 0, so this
                        // never divides by zero.
                        const float fade = leavingScene_ ? fadeElapsed_ / fadeSeconds_ : 1;
                        if (const Ref<Scene>& shown = fade < 0.5f ? leavingScene_ : scene_)
                            shown->visit(renderer);
                        // The black cover is clear at both ends and full in the middle: a fade of
                        // 0.25 gives an opacity of 0.5, and 0.5 gives 1, just where the scenes
                        // swap.
                        renderer.fillRect(visibleRect_, {Tint{0, 0, 0, 1 - std::abs(2 * fade - 1)}});
                        if (overlay_) overlay_->visit(renderer);
                    });
}

// A destructor may remove further nodes, or stop an action whose call-back owns something else.
void Director::releaseHeld() {
    do {
        while (!held_.empty()) {
            // Objects held by a destructor land in the emptied `held_`, so the list being walked
            // does not change. The sweeps can add more, hence the outer loop.
            held_.swap(dying_);
            for (Ref<void>& object : dying_) object.reset();
            dying_.clear();
        }
        ActionRunner::shared().sweep();
        Scheduler::shared().sweep();
    } while (!held_.empty());
}

Image Director::screenshot() {
    draw(true);
    Image image = Renderer::readPixels(viewport_);
    // OpenGL answers the bottom row first.
    image.flip();
    for (std::size_t alpha = 3; alpha < image.pixels.size(); alpha += Image::kBytesPerPixel) {
        image.pixels[alpha] = kOpaque;
    }
    return image;
}

void Director::shutDown() {
    Threads::stop();
    TouchDispatcher::shared().cancelAll();
    setOverlay(nullptr);
    for (Ref<Scene>* slot : {&nextScene_, &leavingScene_, &scene_}) dismiss(*slot);
    changing_ = false;
    // No frame end follows, so the dismissed scenes and the overlay are released here.
    releaseHeld();
    Audio::closeDevice();
}

}  // namespace engine
