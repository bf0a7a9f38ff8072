/*
 * Finds the advance and the picture of a character in either weight, opening font files with
 * SDL_ttf on first need and caching both answers. A glyph request goes from the cache to
 * rasterise, which picks a face, renders the character, cuts out its ink and packs that into the
 * current page's texture. Advances are measured at one large size and cached apart from the
 * pictures, so layout needs no rasterising. The faces, both caches and the page form one shared
 * state without locks, and a full page empties the glyph cache.
 */
#include "engine/render/Fonts.h"

#include <algorithm>
#include <array>
#include <unordered_map>

#include <SDL_ttf.h>

#include "engine/core/Log.h"
#include "engine/io/Files.h"

namespace engine {
namespace {

// Advances are measured at this size and divided by it, so rounding to whole pixels costs little:
// 523 pixels become 0.523 of the font size.
constexpr int kMeasuringPixels = 1000;
constexpr int kPageSide = 1024;
constexpr int kGlyphPadding = 1;
// The fallback has no bold of its own, and the library's way of making one clogs Chinese characters. Ours
// widens the strokes by a pixel for each this many of the font's size.
constexpr int kPixelsPerThickening = 24;

// A font file, opened when first needed.
class Face {
public:
    explicit Face(const char* file) : file_(file) {}

    bool has(char32_t character) { return open() && TTF_GlyphIsProvided32(font_, character); }

    TTF_Font* at(int pixelSize) {
        if (!open()) return nullptr;
        if (std::exchange(pixelSize_, pixelSize) != pixelSize) TTF_SetFontSize(font_, pixelSize);
        return font_;
    }

private:
    bool open() {
        // One attempt is made: a missing file is reported once, and later calls answer from font_
        // without touching the disk.
        if (std::exchange(tried_, true)) return font_ != nullptr;
        if (!TTF_WasInit()) TTF_Init();
        font_ = TTF_OpenFont(Files::resolve(file_).value_or("").c_str(), pixelSize_);
        if (font_) {
            TTF_SetFontHinting(font_, TTF_HINTING_LIGHT);
        } else {
            reportMissing("font", file_);
        }
        return font_ != nullptr;
    }

    const char* file_;
    TTF_Font* font_ = nullptr;
    int pixelSize_ = kMeasuringPixels;
    bool tried_ = false;
};

// A texture that is filled with glyphs row by row.
class Page {
public:
    Page()
        : pixels_(std::make_shared<Image>(Image::blank(kPageSide, kPageSide))),
          texture_(std::make_shared<Texture>(kPageSide, kPageSide, [pixels = pixels_] { return *pixels; })) {}

    const Ref<Texture>& texture() const { return texture_; }

    // Answers where the image went, or none when the page is full.
    std::optional<Rect> add(const Image& image) {
        // A row that can't take the image is closed at the height of its tallest one. At x_ 1000,
        // an image 30 wide would end at 1030, past 1024, so it starts the next row.
        if (x_ + image.width > kPageSide) {
            x_ = 0;
            y_ += std::exchange(rowHeight_, 0);
        }
        if (image.width > kPageSide || y_ + image.height > kPageSide) return std::nullopt;
        for (int row = 0; row < image.height; ++row) {
            std::copy(image.pixel(0, row), image.pixel(image.width, row), pixels_->pixel(x_, y_ + row));
        }
        texture_->update(x_, y_, image);
        rowHeight_ = std::max(rowHeight_, image.height);
        return Rect{std::exchange(x_, x_ + image.width), y_, image.width, image.height};
    }

private:
    // Shared with the texture's restoring function, so what add writes here is what the texture is
    // refilled from.
    Ref<Image> pixels_;
    Ref<Texture> texture_;
    int x_ = 0;
    int y_ = 0;
    int rowHeight_ = 0;
};

struct FontState {
    Face regular{"fonts/regular.ttf"};
    Face bold{"fonts/bold.ttf"};
    Face fallback{"fonts/fallback.ttc"};
    std::unordered_map<std::uint64_t, float> advances;
    std::unordered_map<std::uint64_t, Fonts::Glyph> glyphs;
    Page page;
};

FontState& state() {
    static Immortal<FontState> instance;
    return *instance;
}

// The character takes the upper 32 bits, the size the bits from 1 up and the weight bit 0, so
// different requests get different keys. Advances leave the size at 0.
std::uint64_t keyOf(char32_t character, bool bold, int pixelSize = 0) {
    return std::uint64_t{character} << 32 | static_cast<std::uint64_t>(pixelSize) << 1 | bold;
}

Face& faceFor(char32_t character, bool bold) {
    Face& latin = bold ? state().bold : state().regular;
    return latin.has(character) ? latin : state().fallback;
}

// The inked part of a rendered glyph as white on clear, with a clear rim; `corner` gets its top left.
Image inkOf(const SDL_Surface& surface, int thickening, SDL_Point& corner) {
    const auto alphaAt = [&surface](int x, int y) {
        const auto* row =
            static_cast<const std::uint8_t*>(surface.pixels) + std::ptrdiff_t{y} * surface.pitch;
        return static_cast<std::uint8_t>(reinterpret_cast<const std::uint32_t*>(row)[x] >>
                                         surface.format->Ashift);
    };
    std::vector<SDL_Point> inked;
    for (int y = 0; y < surface.h; ++y) {
        for (int x = 0; x < surface.w; ++x) {
            if (alphaAt(x, y) > 0) inked.push_back({x, y});
        }
    }
    SDL_Rect box;
    if (inked.empty() || !SDL_EnclosePoints(inked.data(), static_cast<int>(inked.size()), nullptr, &box))
        return {};

    corner = {box.x - kGlyphPadding, box.y - kGlyphPadding};
    Image ink = Image::blank(box.w + thickening + 2 * kGlyphPadding, box.h + 2 * kGlyphPadding);
    // Each inked pixel is spread to the right, over three pixels at thickening 2. Where spreads
    // overlap the larger alpha wins, so a faint edge doesn't thin a solid stroke. All four bytes
    // get the alpha, which is white premultiplied.
    for (const auto [x, y] : inked) {
        std::uint8_t* first = ink.pixel(x - corner.x, y - corner.y);
        std::for_each_n(first, (1 + thickening) * Image::kBytesPerPixel,
                        [alpha = alphaAt(x, y)](std::uint8_t& value) { value = std::max(value, alpha); });
    }
    return ink;
}

Fonts::Glyph rasterise(char32_t character, bool bold, int pixelSize) {
    Face& face = faceFor(character, bold);
    TTF_Font* font = face.at(pixelSize);
    // Only a bold character from the fallback is widened: at 48 pixels by 48 / 24 = 2, below 24
    // pixels by nothing.
    const int thickening = bold && &face == &state().fallback ? pixelSize / kPixelsPerThickening : 0;
    int minX = 0;
    int maxY = 0;
    if (!font || TTF_GlyphMetrics32(font, character, &minX, nullptr, nullptr, &maxY, nullptr) != 0) return {};
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        TTF_RenderGlyph32_Blended(font, character, {255, 255, 255, 255}), SDL_FreeSurface);
    SDL_Point corner{};
    const Image ink = surface ? inkOf(*surface, thickening, corner) : Image{};
    // Characters without ink, such as a space, become a glyph without a texture, which glyph
    // caches like the rest.
    if (ink.pixels.empty()) return {};

    std::optional<Rect> place = state().page.add(ink);
    if (!place) {
        // Starting afresh bounds the memory; the glyphs still in use come back as they are drawn.
        state().glyphs.clear();
        state().page = Page();
        place = state().page.add(ink);
    }
    if (!place) return {};
    // The surface starts at the pen and at the font's ascent, unless the glyph reaches beyond them.
    const Vec2 bearing{std::min(minX, 0) + corner.x,
                       std::max(TTF_FontAscent(font), maxY) - corner.y - ink.height};
    return {state().page.texture(), *place, bearing};
}

}  // namespace

float Fonts::advance(char32_t character, bool bold) {
    const auto [entry, isNew] = state().advances.try_emplace(keyOf(character, bold), 0.0f);
    // The entry goes in as 0 first, so a character whose face can't be opened keeps a zero advance
    // and isn't tried again.
    if (isNew) {
        int pixels = 0;
        if (TTF_Font* font = faceFor(character, bold).at(kMeasuringPixels)) {
            TTF_GlyphMetrics32(font, character, nullptr, nullptr, nullptr, nullptr, &pixels);
        }
        entry->second = static_cast<float>(pixels) / kMeasuringPixels;
    }
    return entry->second;
}

const Fonts::Glyph& Fonts::glyph(char32_t character, bool bold, int pixelSize) {
    const std::uint64_t key = keyOf(character, bold, pixelSize);
    if (const auto found = state().glyphs.find(key); found != state().glyphs.end()) return found->second;
    Glyph made = rasterise(character, bold, pixelSize);
    // Looks the key up afresh, because rasterise may have cleared the map in between.
    return state().glyphs[key] = std::move(made);
}

}  // namespace engine
