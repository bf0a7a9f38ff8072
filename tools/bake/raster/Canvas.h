#pragma once

#include <memory>

#include <cairo.h>

#include "engine/core/Image.h"

namespace bake {

/// Sole ownership of a C library's object, which `Release` frees.
template <typename Object, auto Release>
using Owned = std::unique_ptr<Object, std::integral_constant<decltype(Release), Release>>;

/// A Cairo surface in memory and the context that draws on it.
class Canvas {
public:
    /// A clear canvas. Throws when Cairo cannot make one of this size.
    Canvas(int width, int height);
    explicit Canvas(const engine::Image& image);

    cairo_surface_t* surface() const { return surface_.get(); }
    cairo_t* pen() const { return pen_.get(); }
    engine::Image image() const;

private:
    Owned<cairo_surface_t, cairo_surface_destroy> surface_;
    Owned<cairo_t, cairo_destroy> pen_;
};

}  // namespace bake
