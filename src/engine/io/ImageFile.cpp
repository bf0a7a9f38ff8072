#include "engine/io/ImageFile.h"

#include <memory>

#include <SDL_image.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr int kLargestSide = 8192;

using Surface =
    std::unique_ptr<SDL_Surface, decltype([](SDL_Surface* surface) { SDL_FreeSurface(surface); })>;

void scaleColors(Image& image, auto scaled) {
    for (std::size_t at = 0; at < image.pixels.size(); at += Image::kBytesPerPixel) {
        const int alpha = image.pixels[at + 3];
        if (alpha == 255) continue;
        for (std::size_t channel = at; channel < at + 3; ++channel) {
            image.pixels[channel] = static_cast<std::uint8_t>(scaled(image.pixels[channel], alpha));
        }
    }
}

}  // namespace

std::optional<Image> ImageFile::decode(std::string_view bytes) {
    if (bytes.empty()) return std::nullopt;
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // Pictures also come from servers, so the library's many other decoders are kept out of reach.
    const Surface loaded(IMG_isPNG(stream)   ? IMG_LoadPNG_RW(stream)
                         : IMG_isJPG(stream) ? IMG_LoadJPG_RW(stream)
                                             : nullptr);
    SDL_RWclose(stream);
    if (!loaded || loaded->w > kLargestSide || loaded->h > kLargestSide) return std::nullopt;
    const Surface rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) return std::nullopt;

    Image image = Image::blank(rgba->w, rgba->h);
    SDL_ConvertPixels(image.width, image.height, SDL_PIXELFORMAT_RGBA32, rgba->pixels, rgba->pitch,
                      SDL_PIXELFORMAT_RGBA32, image.pixels.data(), image.width * Image::kBytesPerPixel);
    scaleColors(image, [](int value, int alpha) { return (value * alpha + 127) / 255; });
    return image;
}

bool ImageFile::savePng(const Image& image, const std::string& path) {
    Image straight = image;
    scaleColors(straight,
                [](int value, int alpha) { return alpha == 0 ? 0 : std::min(value * 255 / alpha, 255); });
    const Surface surface(
        SDL_CreateRGBSurfaceWithFormatFrom(straight.pixels.data(), image.width, image.height, 32,
                                           image.width * Image::kBytesPerPixel, SDL_PIXELFORMAT_RGBA32));
    if (surface && IMG_SavePNG(surface.get(), path.c_str()) == 0) return true;
    logError("Cannot write %s: %s", path, SDL_GetError());
    return false;
}

}  // namespace engine
