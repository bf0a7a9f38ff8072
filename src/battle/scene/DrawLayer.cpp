/*
 * Outlines each polyline in white, converting its world points on every draw; the modulo joins the
 * last point to the first.
 */
#include "battle/scene/DrawLayer.h"

#include "engine/render/Renderer.h"

namespace lagoon {

void DrawLayer::draw(Renderer& renderer) {
    for (const std::vector<Vec2>& points : polylines) {
        for (size_t i = 0; i < points.size(); ++i) {
            renderer.drawLine(fromWorld(points[i]), fromWorld(points[(i + 1) % points.size()]), 1,
                              color::kWhite);
        }
    }
}

}  // namespace lagoon
