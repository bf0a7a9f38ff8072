/*
 * Turns text into path commands by letting Pango lay it out on a throwaway canvas and copying the
 * letter outlines from cairo. traceText picks the font, layOut sets and wraps the text, traceLines
 * adds the lines to the pen's current path, and stepsOf copies that path. The pen's path is the
 * state they share, so the lines must be traced before the steps and bounds are read. Points and
 * bounds are divided by kTracingSize to bring them back to size 1.
 */
#include "bake/raster/Outline.h"

#include <algorithm>

#include <pango/pangocairo.h>

#include "bake/core/Problems.h"
#include "bake/raster/Canvas.h"

namespace bake {
namespace {

// Text is traced large, where rounding to the font's grid does not show.
constexpr double kTracingSize = 256;
constexpr double kLinePitch = 1.14;
constexpr double kHalfCapitalHeight = 0.35;
constexpr const char* kPlainFont = "Quicksand,WenQuanYi Micro Hei Bold";
constexpr const char* kChineseTitleFont = "Smiley Sans,WenQuanYi Micro Hei";

// The first bytes of the ideographs in UTF-8.
bool hasChinese(const std::string& text) {
    // Lead bytes 0xe4 to 0xe9 cover U+4000 to U+9FFF. Continuation bytes end at 0xbf and cannot
    // match by accident, and kana, which start with 0xe3, do not count.
    return std::ranges::any_of(text, [](unsigned char byte) { return byte >= 0xe4 && byte <= 0xe9; });
}

Owned<PangoLayout, g_object_unref> layOut(cairo_t* pen, const std::string& text, const char* fontName,
                                          double width) {
    Owned<PangoLayout, g_object_unref> layout(pango_cairo_create_layout(pen));
    const Owned<PangoFontDescription, pango_font_description_free> font(
        pango_font_description_from_string(fontName));
    pango_font_description_set_absolute_size(font.get(), kTracingSize * PANGO_SCALE);
    pango_layout_set_font_description(layout.get(), font.get());
    if (width > 0) pango_layout_set_width(layout.get(), pango_units_from_double(width * kTracingSize));
    pango_layout_set_text(layout.get(), text.c_str(), -1);
    if (pango_layout_get_unknown_glyphs_count(layout.get()) > 0) fail("the fonts cannot spell \"{}\"", text);
    return layout;
}

void traceLines(cairo_t* pen, PangoLayout* layout, double alignment) {
    const int lines = pango_layout_get_line_count(layout);
    for (int index = 0; index < lines; ++index) {
        PangoLayoutLine* line = pango_layout_get_line_readonly(layout, index);
        PangoRectangle ink{};
        pango_layout_line_get_pixel_extents(line, &ink, nullptr);
        // The block of lines is centred on y 0, then lowered by half a capital. Three lines get
        // baselines at -0.79, 0.35 and 1.49.
        const double baseline = (index - (lines - 1) / 2.0) * kLinePitch + kHalfCapitalHeight;
        // The ink is measured, not the advance widths, so the first stroke begins at x 0 with
        // alignment 0 and the last one ends there with 1.
        cairo_move_to(pen, -ink.x - ink.width * alignment, baseline * kTracingSize);
        pango_cairo_layout_line_path(pen, line);
    }
}

std::vector<Outline::Step> stepsOf(cairo_t* pen) {
    constexpr std::string_view kCommands = "MLCZ";  // In the order of cairo_path_data_type_t.
    const Owned<cairo_path_t, cairo_path_destroy> path(cairo_copy_path(pen));
    std::vector<Outline::Step> steps;
    // header.length counts the header too, so it leads to the next command. The points lie at 1 to
    // length - 1: three for a curve, none for a close.
    for (int at = 0; at < path->num_data; at += path->data[at].header.length) {
        // A move that nothing is drawn from would still count towards a gradient's box.
        if (!steps.empty() && steps.back().command == 'M' &&
            path->data[at].header.type == CAIRO_PATH_MOVE_TO) {
            steps.pop_back();
        }
        Outline::Step& step = steps.emplace_back(Outline::Step{kCommands[path->data[at].header.type]});
        for (int i = 1; i < path->data[at].header.length; ++i) {
            const auto point = path->data[at + i].point;
            step.points.emplace_back(point.x / kTracingSize, point.y / kTracingSize);
        }
    }
    // Cairo's copied path has a move after each close, so the last letter leaves one behind.
    if (!steps.empty() && steps.back().command == 'M') steps.pop_back();
    return steps;
}

}  // namespace

std::string Outline::path(double x, double y, double scaleX, double scaleY) const {
    std::string data;
    for (const Step& step : steps) {
        data += step.command;
        for (const auto& [px, py] : step.points)
            data += fmt::format("{:.2f} {:.2f} ", x + px * scaleX, y + py * scaleY);
    }
    return data;
}

Outline traceText(const std::string& text, bool title, double alignment, double width) {
    const Canvas canvas(1, 1);
    const bool chinese = hasChinese(text);
    Outline outline{.emboldened = chinese && !title};
    const auto layout = layOut(canvas.pen(), text, title && chinese ? kChineseTitleFont : kPlainFont, width);
    traceLines(canvas.pen(), layout.get(), alignment);
    outline.steps = stepsOf(canvas.pen());
    // Copying left the path on the pen, so it can still be measured.
    cairo_path_extents(canvas.pen(), &outline.left, &outline.top, &outline.right, &outline.bottom);
    for (double* edge : {&outline.left, &outline.top, &outline.right, &outline.bottom}) *edge /= kTracingSize;
    return outline;
}

}  // namespace bake
