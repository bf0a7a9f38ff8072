/*
 * Runs the game in an offscreen window, frame by frame, on a clock that the driver owns. The
 * constructor sets up the window, folder, settings, clock and random seed; `launch` must follow
 * before there is a game to play. Waits, touches and typing all advance through `step`, which
 * moves `now_` by one frame interval and runs one frame. Only `settleNetwork` waits in real time.
 */
#include "drive/Driver.h"

#include <chrono>
#include <cstdlib>
#include <thread>

#include "common/StandInActivity.h"
#include "common/Startup.h"
#include "drive/Registry.h"
#include "engine/core/Threads.h"
#include "engine/core/Utf8.h"
#include "engine/input/TextInput.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/io/Files.h"
#include "engine/io/ImageFile.h"
#include "engine/render/Window.h"
#include "platform/Settings.h"

namespace lagoon {
namespace {

namespace fs = std::filesystem;

// All touches share one finger, so a down, its moves and its up form one gesture, and two cannot
// overlap.
constexpr int kFinger = 0;
constexpr auto kLongestNetworkWait = std::chrono::seconds(90);

// Rounds to the nearest frame: at 60 frames a second 0.3 s is 18 frames, and less than half a
// frame is none.
int framesIn(float seconds) {
    return static_cast<int>(std::lround(seconds / Director::shared().frameInterval()));
}

// A folder that is removed with all that is in it.
class TemporaryFolder {
public:
    TemporaryFolder() : path_((fs::temp_directory_path() / "lagoon-XXXXXX").string()) {
        // mkdtemp replaces the X's in place, so from here on `path_` holds the real name.
        if (!mkdtemp(path_.data())) throw DriveError("cannot make a temporary folder");
    }
    // A copy would remove the folder while the other object still used it.
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    ~TemporaryFolder() {
        // The overload with an error code does not throw for a file that cannot be removed, which
        // matters in a destructor.
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }

    const std::string& path() const { return path_; }

private:
    std::string path_;
};

}  // namespace

struct Driver::Device {
    explicit Device(const DriverOptions& options)
        : window({.title = "lagoon-drive", .size = options.frameSize, .offscreen = true}),
          activity([](const std::string& url) { logInfo("Would open %s", url); }),
          frameSize(options.frameSize) {}

    Window window;
    host::StandInActivity activity;
    Size frameSize;
    // Filled only when the caller names no data directory. It belongs to the device, so it
    // outlives the body of the driver's destructor, where the game still saves.
    std::optional<TemporaryFolder> temporary;
};

Driver::Driver(const DriverOptions& options)
    : device_(std::make_unique<Device>(options)), now_(static_cast<double>(options.clock)) {
    if (!device_->window.error().empty()) throw DriveError(device_->window.error());
    if (options.dataDirectory.empty()) Files::setSyncing(false);
    // Refers to the caller's string or to the one inside `temporary`; neither is copied.
    const std::string& folder =
        options.dataDirectory.empty() ? device_->temporary.emplace().path() : options.dataDirectory;

    // Only a default: the folder's settings.json and --set may say otherwise.
    platform::Settings::current().store = "approve";
    std::vector<std::string> settings{options.language == Language::Chinese ? "language=zh" : "language=en"};
    settings.insert(settings.end(), options.settings.begin(), options.settings.end());
    if (const auto error = host::prepare(host::programPath(), folder, settings)) throw DriveError(*error);

    // Does not overwrite, so a TZ that is already in the environment wins.
    setenv("TZ", "UTC", /*overwrite=*/0);
    // The clock now points into this object, so the destructor has to take the source away again.
    Clock::setSource([this] { return now_; });
    Random::seed(options.seed);
    Textures::setPreloading(options.preloadTextures);
}

Driver::~Driver() {
    // Saving needs a game that was launched, and has to come before the shutdown. The clock source
    // goes last, so it still answers during both.
    if (launched_) Application::current()->didEnterBackground();
    Director::shared().shutDown();
    Clock::setSource(nullptr);
}

void Driver::launch() {
    // The flag is set before the launch itself, so a second call returns at once.
    if (std::exchange(launched_, true)) return;
    host::StandInActivity::launchGame(device_->frameSize);
    step();
}

void Driver::showScreen(std::string_view name) {
    const auto screen = Screens::all().find(name);
    if (screen == Screens::all().end()) throw DriveError(formatText("there is no screen \"%s\"", name));
    screen->second(*this);
}

double Driver::probe(std::string_view key) {
    const auto probe = Probes::all().find(key);
    if (probe == Probes::all().end()) throw DriveError(formatText("there is no key \"%s\"", key));
    return probe->second(*this);
}

void Driver::step() {
    // The clock moves first, so the store and the frame both see the new time.
    now_ += Director::shared().frameInterval();
    device_->activity.store().update();
    Director::shared().runFrame(rasterising_);
}

void Driver::wait(float seconds) {
    for (int frames = framesIn(seconds); frames > 0; --frames) step();
}

void Driver::waitUntil(std::string_view what, const std::function<bool()>& condition, float atMostSeconds) {
    // The condition is tested before the first frame, so one that already holds costs no time.
    // With room for 2 frames it is tested three times: at the start and after each frame.
    for (int frames = framesIn(atMostSeconds); !condition(); step()) {
        if (frames-- == 0) throw DriveError(formatText("waited %g s in vain for %s", atMostSeconds, what));
    }
}

void Driver::settleNetwork() {
    // Measured on a real clock, as the game's own stands still in this loop.
    const auto deadline = std::chrono::steady_clock::now() + kLongestNetworkWait;
    while (Threads::busy()) {
        if (std::chrono::steady_clock::now() > deadline) throw DriveError("the network does not settle");
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        // No frame is played meanwhile, so work posted by other threads is run here.
        Threads::runPostedWork();
    }
}

// Runs no frame: the time is skipped, not played.
void Driver::jumpClock(double seconds) { now_ += seconds; }

void Driver::touchDown(Vec2 point) {
    TouchDispatcher::shared().began(kFinger, point);
    step();
}

void Driver::touchMove(Vec2 point) {
    TouchDispatcher::shared().moved(kFinger, point);
    step();
}

void Driver::touchUp(Vec2 point) {
    TouchDispatcher::shared().ended(kFinger, point);
    step();
}

void Driver::tap(Vec2 point) {
    touchDown(point);
    touchUp(point);
}

void Driver::drag(Vec2 from, Vec2 to, float seconds) {
    touchDown(from);
    // At least one frame, so a drag of 0 seconds still moves and the division below is sound. Over
    // 4 frames the finger covers 25, 50, 75 and 100 percent of the way, so it is at the end before
    // it lifts.
    const int frames = std::max(framesIn(seconds), 1);
    for (int frame = 1; frame <= frames; ++frame) {
        touchMove(from + (to - from) * (static_cast<float>(frame) / static_cast<float>(frames)));
    }
    touchUp(to);
}

void Driver::tap(const Node& node) { tap(node.toWorld(node.center())); }

void Driver::tap(std::string_view name) {
    const Ref<Node> node = find(name);
    if (!node) throw DriveError(formatText("nothing on the screen shows \"%s\"", name));
    tap(node->toWorld(node->center()));
}

void Driver::type(std::string_view text) {
    for (const char32_t character : utf8::decode(text)) {
        // Asked anew for each character, because the one before may have closed the keyboard. The
        // frame comes only after the whole text.
        if (!TextInput::receiver()) throw DriveError("nothing holds the keyboard");
        TextInput::type(utf8::encode({&character, 1}));
    }
    step();
}

void Driver::shot(const std::string& pngPath) {
    if (!ImageFile::savePng(Director::shared().screenshot(), pngPath))
        throw DriveError("cannot write " + pngPath);
}

}  // namespace lagoon
