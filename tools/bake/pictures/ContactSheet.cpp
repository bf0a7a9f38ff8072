/*
 * Arranges pictures in rows on a page of fixed width and draws them with their captions. add only
 * works out scale and position and stores the picture; png later paints the stored exhibits in
 * that order. Page height follows from bottom_, so it is known once the last picture has been
 * added.
 */
#include "bake/pictures/ContactSheet.h"

#include <algorithm>

#include <pango/pangocairo.h>

#include "bake/core/Problems.h"
#include "bake/raster/Canvas.h"
#include "bake/raster/Pixels.h"

namespace bake {
namespace {

constexpr int kPageWidth = 1600;
constexpr int kGap = 8;
constexpr int kCaptionHeight = 28;
constexpr int kLetterWidth = 6;
constexpr double kLargestExhibit = 780;
constexpr const char* kCaptionFont = "WenQuanYi Micro Hei 11px";

void paintGround(cairo_t* pen, const std::string& ground) {
    // Pango gives each channel 16 bits, while cairo expects 0 to 1.
    constexpr double kFull = 65535;
    PangoColor color{};
    if (!pango_color_parse(&color, ground.c_str())) fail("'{}' is no colour", ground);
    cairo_set_source_rgb(pen, color.red / kFull, color.green / kFull, color.blue / kFull);
    cairo_paint(pen);
}

// Expects the origin at the picture's corner and leaves the pen scaled; the caller resets it.
void paintImage(cairo_t* pen, const engine::Image& image, double scale) {
    const Canvas picture(image);
    cairo_scale(pen, scale, scale);
    // A faint backing shows how far the picture's clear margins reach.
    cairo_set_source_rgba(pen, 0, 0, 0, 0.08);
    cairo_rectangle(pen, 0, 0, image.width, image.height);
    cairo_fill(pen);
    cairo_set_source_surface(pen, picture.surface(), 0, 0);
    cairo_paint(pen);
}

// The text starts at the pen's current point, which the caller must set beforehand.
void paintCaption(cairo_t* pen, const std::string& caption) {
    const Owned<PangoLayout, g_object_unref> layout(pango_cairo_create_layout(pen));
    const Owned<PangoFontDescription, pango_font_description_free> font(
        pango_font_description_from_string(kCaptionFont));
    pango_layout_set_font_description(layout.get(), font.get());
    pango_layout_set_text(layout.get(), caption.c_str(), -1);
    cairo_set_source_rgb(pen, 1, 1, 1);
    pango_cairo_show_layout(pen, layout.get());
}

}  // namespace

void ContactSheet::add(const std::string& name, engine::Image image) {
    // The longer side is held to 780 pixels: at zoom 1, a picture of 1560 by 400 gets scale 0.5
    // and covers 780 by 200.
    const double scale = std::min(zoom_, kLargestExhibit / std::max(image.width, image.height));
    // A narrow picture still reserves room for its name, at an estimated 6 pixels per byte.
    const int width =
        std::max(static_cast<int>(image.width * scale), kLetterWidth * static_cast<int>(name.size()));
    // Two exhibits of the largest width fit in a row: the first moves rowEnd_ from 0 to 788, and
    // 788 + 780 + 16 = 1584. A new row starts below the tallest exhibit so far.
    if (rowEnd_ + width + 2 * kGap > kPageWidth) {
        rowEnd_ = 0;
        rowTop_ = bottom_;
    }
    bottom_ = std::max(bottom_, rowTop_ + kGap + static_cast<int>(image.height * scale) + kCaptionHeight);
    // The caption reads the picture's size, so it is made before the image is moved away.
    std::string caption = fmt::format("{}\n{}x{}", name, image.width, image.height);
    exhibits_.push_back({std::move(caption), std::move(image), scale, rowEnd_ + kGap, rowTop_ + kGap});
    rowEnd_ += kGap + width;
}

std::string ContactSheet::png(const std::string& ground) const {
    const Canvas page(kPageWidth, bottom_ + kGap);
    cairo_t* pen = page.pen();
    paintGround(pen, ground);
    for (const Exhibit& exhibit : exhibits_) {
        cairo_move_to(pen, exhibit.x, exhibit.y + exhibit.image.height * exhibit.scale);
        paintCaption(pen, exhibit.caption);
        cairo_new_path(pen);
        cairo_translate(pen, exhibit.x, exhibit.y);
        paintImage(pen, exhibit.image, exhibit.scale);
        // Undoes the shift and the scale; otherwise they would add up from one exhibit to the
        // next.
        cairo_identity_matrix(pen);
    }
    return encodePng(page.image());
}

}  // namespace bake
