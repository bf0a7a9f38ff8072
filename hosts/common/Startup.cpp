/*
 * Prepares the process for the launch: resources, data folder, settings, then language and log
 * level. The order counts, as settings.json is read from the data folder and the last two steps
 * use the settings. The first step that fails ends prepare with its message and leaves the later
 * ones undone.
 */
#include "common/Startup.h"

#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/scene/Application.h"
#include "platform/Settings.h"

namespace lagoon::host {
namespace {

namespace fs = std::filesystem;
using namespace engine;

// An unset variable and an empty one look the same to callers.
std::string_view environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// Beside bin/ and lib/ in a build folder, below share/ in an installation.
std::optional<fs::path> findResources(const fs::path& binary) {
    // For /x/build/bin/game this is /x/build. A folder counts only if it holds the file looked for
    // below, so an unrelated "resources" folder is passed over.
    const fs::path prefix = binary.parent_path().parent_path();
    for (const fs::path& folder : {prefix / "resources", prefix / "share/lagoon-voyager"}) {
        if (Files::exists((folder / "textures/HD/raw.plist").string())) return folder;
    }
    return std::nullopt;
}

Language languageFor(std::string_view setting) {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        // The first variable with a value replaces "system", which also stops the search: with
        // LC_ALL and LC_MESSAGES empty, a LANG of zh_CN.UTF-8 gives Chinese. If all are empty,
        // "system" remains and means English.
        if (setting == "system" && !environment(variable).empty()) setting = environment(variable);
    }
    return setting.starts_with("zh") ? Language::Chinese : Language::English;
}

LogLevel logLevelFor(std::string_view setting) {
    if (setting == "debug") return LogLevel::Debug;
    if (setting == "info") return LogLevel::Info;
    // An unknown word falls back to warnings.
    return setting == "error" ? LogLevel::Error : LogLevel::Warning;
}

}  // namespace

fs::path defaultDataDirectory() {
    // An empty or relative value is not absolute, so both lead to the folder below HOME.
    const fs::path dataHome = environment("XDG_DATA_HOME");
    return (dataHome.is_absolute() ? dataHome : fs::path(environment("HOME")) / ".local/share") /
           "lagoon-voyager";
}

fs::path programPath() {
    // With the error code, a failed read gives an empty path instead of an exception.
    std::error_code ignored;
    return fs::read_symlink("/proc/self/exe", ignored);
}

std::optional<std::string> prepare(const fs::path& binary, const fs::path& dataDirectory,
                                   const std::vector<std::string>& overrides) {
    const std::optional<fs::path> resources = findResources(binary);
    if (!resources) {
        return formatText(
            "the game's resources are missing: neither resources/ nor share/lagoon-voyager/ in %s has them",
            binary.parent_path().parent_path().string());
    }
    Files::setResourceRoot(resources->string());
    if (!Files::setWritableDirectory(dataDirectory.string())) {
        return formatText("cannot make the data folder %s", dataDirectory.string());
    }

    platform::Settings& settings = platform::Settings::current();
    if (auto error = settings.readFile(Files::writableDirectory() + "settings.json")) return error;
    // Applied after the file, in the order given, so that they have the last word.
    for (const std::string& assignment : overrides) {
        if (auto error = settings.assign(assignment)) return error;
    }
    Application::setLanguage(languageFor(settings.language));
    Log::setLevel(logLevelFor(settings.logLevel));
    return std::nullopt;
}

}  // namespace lagoon::host
