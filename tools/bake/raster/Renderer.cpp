/*
 * Draws an SVG text into an image with librsvg. render parses it, has the lettering turned into
 * paths within the parsed tree, and passes the changed tree to rasterise, which writes it out as
 * text again for librsvg to read. A bend works on the finished pixels, so such a picture is first
 * drawn at a magnification of its own.
 */
#include "bake/raster/Renderer.h"

#include <sstream>

#include <librsvg/rsvg.h>

#include "bake/core/Problems.h"
#include "bake/raster/Bend.h"
#include "bake/raster/Canvas.h"
#include "bake/raster/Lettering.h"

namespace bake {
namespace {

engine::Image rasterise(const pugi::xml_document& document, int magnification) {
    std::ostringstream stream;
    document.save(stream, "", pugi::format_raw);
    const std::string text = stream.str();
    const int width = document.document_element().attribute("width").as_int();
    const int height = document.document_element().attribute("height").as_int();

    const Canvas canvas(width * magnification, height * magnification);
    // The viewport stays in the document's units and the scale enlarges it: a width of 200 at
    // magnification 2 fills 400 pixels.
    cairo_scale(canvas.pen(), magnification, magnification);
    const RsvgRectangle viewport{0, 0, 1.0 * width, 1.0 * height};
    GError* error = nullptr;
    const Owned<RsvgHandle, g_object_unref> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error));
    if (!handle || !rsvg_handle_render_document(handle.get(), canvas.pen(), &viewport, &error)) {
        // fail throws, so the error needs an owner that frees it on the way out.
        const Owned<GError, g_error_free> owned(error);
        fail("cannot be drawn: {}", error ? error->message : "no reason was given");
    }
    return canvas.image();
}

}  // namespace

engine::Image render(const std::string& svg) {
    pugi::xml_document document;
    if (!document.load_string(svg.c_str())) fail("the composed picture is not sound XML");
    for (const pugi::xpath_node& lettering : document.select_nodes("//lettering"))
        setLettering(lettering.node());

    const pugi::xml_node bend = document.document_element().child("bend");
    return bend ? bent(rasterise(document, kBendMagnification), bend) : rasterise(document, 1);
}

}  // namespace bake
