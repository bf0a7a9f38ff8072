#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace lagoon::host {

/// $XDG_DATA_HOME/lagoon-voyager, or its usual stand-in below the home folder.
std::filesystem::path defaultDataDirectory();

/// The file of the running program.
std::filesystem::path programPath();

/// What every host does before the launch: finds the resources from the place of `binary`, makes the data
/// folder, reads the settings ("KEY=VALUE" `overrides` last) and applies the language and the log level.
/// Answers what went wrong, if anything did, as one line for the player.
std::optional<std::string> prepare(const std::filesystem::path& binary,
                                   const std::filesystem::path& dataDirectory,
                                   const std::vector<std::string>& overrides);

}  // namespace lagoon::host
