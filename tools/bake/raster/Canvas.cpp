/*
 * Wraps a Cairo surface and its context, and copies pixels between it and the engine's images. The
 * colours are copied as they stand, with alpha already multiplied in as Cairo keeps them.
 */
#include "bake/raster/Canvas.h"

#include <bit>
#include <cstring>

#include "bake/core/Problems.h"

namespace bake {
namespace {

// Cairo's pixels are native words of alpha, red, green and blue, and at four bytes each its rows have no
// padding.
static_assert(std::endian::native == std::endian::little);

// Swapping bytes 0 and 2 undoes itself, so the same function serves both directions.
void copySwappingRedAndBlue(const std::uint8_t* from, std::uint8_t* to, std::size_t bytes) {
    std::memcpy(to, from, bytes);
    for (std::size_t at = 0; at < bytes; at += engine::Image::kBytesPerPixel) std::swap(to[at], to[at + 2]);
}

}  // namespace

Canvas::Canvas(int width, int height)
    : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      pen_(cairo_create(surface())) {
    // A context made on a failed surface carries the error along, so one status covers both. Cairo
    // accepts empty surfaces, hence the test of the sides.
    if (width < 1 || height < 1 || cairo_status(pen()) != CAIRO_STATUS_SUCCESS) {
        fail("cannot draw a picture of {}x{} pixels", width, height);
    }
}

Canvas::Canvas(const engine::Image& image) : Canvas(image.width, image.height) {
    copySwappingRedAndBlue(image.pixels.data(), cairo_image_surface_get_data(surface()), image.pixels.size());
    // Cairo has to be told that its pixels were changed behind its back, just as image() must
    // flush pending drawing before it reads them.
    cairo_surface_mark_dirty(surface());
}

engine::Image Canvas::image() const {
    cairo_surface_flush(surface());
    engine::Image image{cairo_image_surface_get_width(surface()), cairo_image_surface_get_height(surface())};
    image.pixels.resize(static_cast<std::size_t>(image.width) * image.height * engine::Image::kBytesPerPixel);
    copySwappingRedAndBlue(cairo_image_surface_get_data(surface()), image.pixels.data(), image.pixels.size());
    return image;
}

}  // namespace bake
