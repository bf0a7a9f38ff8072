#pragma once

#include "bake/core/Workshop.h"

namespace bake {

/// The step of a bake that turns the manifests and drawings in art/ into sheets and loose pictures.
void bakePictures(Workshop& shop);

/// Which pictures somebody wants to look at, and how.
struct Review {
    /// Each is a picture's name (with * and ?), a sheet's name or a part of a manifest's path. None picks
    /// all.
    std::vector<std::string> patterns;
    fs::path file;
    double zoom = 1;
    std::string ground = "#1b6f96";
    bool everyFrame = false;
};

/// Draws the chosen pictures side by side, over their names, into the PNG file `review.file`.
void writeContactSheet(Workshop& shop, const Review& review);

/// A line for each chosen picture: its name, size, sheet and place.
std::string listPictures(Workshop& shop, const Review& review);

}  // namespace bake
