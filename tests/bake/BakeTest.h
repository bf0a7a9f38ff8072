#pragma once

#include <array>

#include <gmock/gmock.h>
#include <pugixml.hpp>

#include "bake/core/Workshop.h"
#include "bake/raster/Pixels.h"

namespace bake {

using Rgba = std::array<int, 4>;
constexpr Rgba kClear{0, 0, 0, 0};
constexpr Rgba kRed{255, 0, 0, 255};
constexpr Rgba kBlue{0, 0, 255, 255};

Rgba pixelAt(const engine::Image& image, int x, int y);

/// Bakes a few sources in a scratch folder, and reads the results as the game would.
class BakeTest : public ::testing::Test {
protected:
    BakeTest();
    ~BakeTest() override;

    void source(const fs::path& path, std::string_view text) const;

    /// Writes art/NAME.svg: a root with these attributes round `body`.
    void drawing(const std::string& name, std::string_view attributes, std::string_view body) const;

    /// The problems, with their paths starting at the assets.
    std::vector<std::string> bake() const;

    /// Bakes art/test.pictures with these lines in the sheet "test", and expects no problems.
    void bakeSheet(std::string_view lines) const;

    std::optional<std::string> output(const fs::path& path) const;

    /// The value that a path of keys leads to in a baked property list; empty when there is none.
    std::string valueIn(const fs::path& list, const std::vector<std::string>& keys) const;

    /// A number of a frame's entry in the sheet "test".
    int frameField(const std::string& name, const std::string& field) const;

    engine::Image texture(const std::string& sheet) const;

    /// A frame of the sheet "test", with whatever was trimmed off put back.
    engine::Image frame(const std::string& name) const;

    fs::path folder_;
    Settings settings_;
};

}  // namespace bake
