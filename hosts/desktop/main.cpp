/*
 * Reads the options, prepares the data folder, locks it, opens the window and plays until the
 * host's run returns. A step that fails prints its reason and ends the process with a failing
 * status before the next one starts. The lock comes after the preparation, because it is taken on
 * the folder the file layer then reports as writable, and before the window, so that a second copy
 * never shows one.
 */
#include <csignal>
#include <cstdlib>

#include <CLI/CLI.hpp>

#include "common/Startup.h"
#include "desktop/DesktopHost.h"
#include "desktop/InstanceLock.h"
#include "engine/io/Files.h"

namespace {

using namespace lagoon;

int fail(const std::string& reason) {
    fmt::print(stderr, "lagoon-voyager: {}\n", reason);
    return EXIT_FAILURE;
}

// Without a display the window library falls back on drawing where nobody can see it.
bool isUnseenByAccident() {
    // To be asked once the window exists: SDL answers null until video has started, and a
    // string_view cannot be made from null.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // Whoever sets SDL_VIDEODRIVER has chosen the driver knowingly, so an off-screen run is then
    // let through.
    return driver == "offscreen" && !std::getenv("SDL_VIDEODRIVER");
}

}  // namespace

int main(int argc, char** argv) {
    std::string dataDirectory = host::defaultDataDirectory();
    std::string language;
    std::vector<std::string> settings;
    bool fullscreen = false;

    CLI::App app("Lagoon Voyager: a cannon, a sea of fish, and a purse to fill.", "lagoon-voyager");
    app.set_version_flag("--version", "Lagoon Voyager " LAGOON_VERSION);
    app.add_option("--data-dir", dataDirectory, "Where the save and the settings are kept")
        ->capture_default_str();
    app.add_option("--lang", language, "The system's language by default")
        ->check(CLI::IsMember({"en", "zh"}));
    app.add_flag("--fullscreen", fullscreen, "Start in full screen (F11 or Alt+Enter switches)");
    app.add_option("--set", settings, "KEY=VALUE: a setting for this run, over settings.json");
    // Returns from main by itself after --help, --version or a bad option.
    CLI11_PARSE(app, argc, argv);

    // A file-size limit is to fail one write, not to end the game.
    std::signal(SIGXFSZ, SIG_IGN);
    // `--lang zh` becomes the setting "language=zh"; without the option nothing is added.
    if (!language.empty()) settings.push_back("language=" + language);
    if (const auto error = host::prepare(host::programPath(), dataDirectory, settings)) return fail(*error);
    // A named local, so that the folder stays locked until main returns. A folder that cannot be
    // opened does not count as held, and the game goes on.
    const host::InstanceLock lock(Files::writableDirectory());
    if (lock.isHeldByAnother()) {
        return fail(formatText("another copy is running on %s; two would overwrite each other's save",
                               Files::writableDirectory()));
    }

    Window window(
        {.title = "Lagoon Voyager", .size = host::DesktopHost::kFrameSize, .fullscreen = fullscreen});
    if (!window.error().empty()) return fail(window.error());
    if (isUnseenByAccident()) return fail("there is no display to open a window on");
    host::DesktopHost(window).run();
    return EXIT_SUCCESS;
}
