#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

namespace fs = std::filesystem;

/// The whole file, or none when it cannot be read.
std::optional<std::string> readFile(const fs::path& path);

/// Puts `bytes` at `path` in one step, so that no reader sees half a file. Makes the folders; throws on
/// failure.
void replaceFile(const fs::path& path, std::string_view bytes);

/// The files at any depth below `folder` that have this extension, in order of their paths.
std::vector<fs::path> findFiles(const fs::path& folder, std::string_view extension);

}  // namespace bake
