#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/scene/Application.h"
#include "foundation/Prelude.h"

namespace lagoon {

/// What a step of a script or a test throws when it cannot be done.
struct DriveError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct DriverOptions {
    /// Empty for a fresh temporary folder, which is removed afterwards.
    std::string dataDirectory;
    Language language = Language::English;
    Size frameSize{1136, 640};
    std::uint32_t seed = 1;
    /// Noon, UTC, on Wednesday 14 January 2026.
    UnixTime clock = 1768392000;
    /// "KEY=VALUE"; `store` is "approve" unless given.
    std::vector<std::string> settings;
    /// Whether textures are decoded when they are loaded, as in the shipped game, or only for a screenshot.
    bool preloadTextures = false;
};

/// Plays the real game without a window. Game time drives the clock and runs as fast as it can, with
/// everything but the rasterising done each frame, unless that is asked for too. There is one in a process,
/// as there is one game.
class Driver {
public:
    /// Prepares the engine, the folders and the device. Nothing of the game runs before `launch`.
    explicit Driver(const DriverOptions& options = {});
    /// Saves, as closing the window does.
    ~Driver();

    /// Starts the game, at its logo; does nothing the second time.
    void launch();
    /// Goes to one of the registered screens (Registry.h); "battle" is a battle ready to be played.
    void showScreen(std::string_view name);

    void step();
    void wait(float seconds);
    /// Whether each frame is also rasterised, as in a window; off at first.
    void setRasterising(bool rasterising) { rasterising_ = rasterising; }
    /// Plays on until the condition holds; throws, naming `what`, if it does not in time.
    void waitUntil(std::string_view what, const std::function<bool()>& condition, float atMostSeconds = 30);
    /// Waits, in real time and without advancing the game, until every request has been answered.
    void settleNetwork();
    void jumpClock(double seconds);

    /// Real touches, at world points; each is followed by a frame.
    void touchDown(Vec2 point);
    void touchMove(Vec2 point);
    void touchUp(Vec2 point);
    void tap(Vec2 point);
    void drag(Vec2 from, Vec2 to, float seconds = 0.3f);
    /// A real tap on the middle of a node.
    void tap(const Node& node);
    /// A real tap on what `find` answers; throws if there is none.
    void tap(std::string_view name);
    /// Types into whatever holds the keyboard; "\n" is the return key and "\b" deletes.
    void type(std::string_view text);

    /// The foremost thing on the screen that has this picture (".png" and "_en" may be left out) or this
    /// caption; a button that shows it is preferred. None when there is none.
    Ref<Node> find(std::string_view name) const;
    bool sees(std::string_view name) const { return find(name) != nullptr; }
    /// Every node of a type in the running scene, shown or not, in drawing order.
    template <class T>
    std::vector<Ref<T>> all() const {
        std::vector<Ref<T>> found;
        for (const Ref<Node>& node : nodes()) {
            if (auto match = std::dynamic_pointer_cast<T>(node)) found.push_back(std::move(match));
        }
        return found;
    }
    /// The foremost of them, or none.
    template <class T>
    Ref<T> first() const {
        const std::vector<Ref<T>> found = all<T>();
        return found.empty() ? nullptr : found.back();
    }
    std::vector<Ref<Node>> nodes() const;
    /// The enabled buttons on the screen, covered ones too, in drawing order.
    std::vector<Ref<MenuItem>> buttons() const;

    void shot(const std::string& pngPath);
    /// Runs one line of a script.
    void execute(std::string_view line);
    /// The value of a registered probe.
    double probe(std::string_view key);

private:
    struct Device;

    std::unique_ptr<Device> device_;
    double now_;
    bool launched_ = false;
    bool rasterising_ = false;
};

}  // namespace lagoon
