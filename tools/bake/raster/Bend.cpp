/*
 * Bends a picture by pushing its cross-sections sideways along a sine wave while scaling it down
 * to its true size. shiftsOf() works out one push per magnified row or column; bent() then spreads
 * each magnified pixel over the places it lands on and averages the sums. Both sides of the
 * magnified image must be multiples of kBendMagnification, so that each target lies inside the
 * smaller image.
 */
#include "bake/raster/Bend.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string_view>

#include "bake/core/Problems.h"
#include "bake/raster/Pixels.h"

namespace bake {
namespace {

constexpr int kChannels = engine::Image::kBytesPerPixel;

// How far each of the body's cross-sections is pushed sideways, in magnified pixels. The push grows with the
// square of the distance, so the head holds its course and there is no kink where the wave starts.
std::vector<double> shiftsOf(pugi::xml_node bend, int length) {
    const double from = bend.attribute("from").as_double(0);
    const double to = bend.attribute("to").as_double(1);
    if (from == to) fail("a bend needs some length between 'from' and 'to'");
    const double amount = bend.attribute("amount").as_double() * kBendMagnification;
    const double waves = bend.attribute("waves").as_double(0.5);
    const double phase = bend.attribute("phase").as_double();

    std::vector<double> shifts;
    for (int at = 0; at < length; ++at) {
        // Before `from` this is 0 and nothing moves; past `to` the wave runs on while `reach`
        // stays at 1. If `from` is greater than `to`, the wave runs towards the start.
        const double along = std::max(0.0, ((at + 0.5) / length - from) / (to - from));
        const double reach = std::min(along, 1.0);
        // An amount of 4 is 8 magnified pixels; halfway, reach 0.5 allows at most 8 * 0.25 = 2 of
        // them. Phase counts whole turns, so 0 and 1 give the same wave.
        shifts.push_back(amount * reach * reach * std::sin(2 * std::numbers::pi * (phase - waves * along)));
    }
    return shifts;
}

}  // namespace

engine::Image bent(const engine::Image& magnified, pugi::xml_node bend) {
    const bool upright = bend.attribute("axis").value() == std::string_view("y");
    const int length = upright ? magnified.height : magnified.width;
    const int breadth = upright ? magnified.width : magnified.height;
    const std::vector<double> shifts = shiftsOf(bend, length);

    engine::Image image =
        clearImage(magnified.width / kBendMagnification, magnified.height / kBendMagnification);
    // Swapping the coordinates here lets one loop serve both axes.
    const auto offsetIn = [&](const engine::Image& of, int along, int across) {
        return upright ? offsetOf(of, across, along) : offsetOf(of, along, across);
    };
    std::vector<double> sums(image.pixels.size());
    const auto spill = [&](std::size_t source, int along, int across, double weight) {
        // What is pushed over the edge is dropped; otherwise it would land in a neighbouring row.
        if (across < 0 || across >= breadth) return;
        const auto target = offsetIn(image, along / kBendMagnification, across / kBendMagnification);
        for (int c = 0; c < kChannels; ++c) sums[target + c] += magnified.pixels[source + c] * weight;
    };
    for (int along = 0; along < length; ++along) {
        // Rounding down keeps the fraction between 0 and 1 for negative pushes too: -0.25 becomes
        // -1 and 0.75, so a quarter of the pixel goes one place back and the rest stays.
        const int whole = static_cast<int>(std::floor(shifts[along]));
        const double fraction = shifts[along] - whole;
        for (int across = 0; across < breadth; ++across) {
            const std::size_t source = offsetIn(magnified, along, across);
            spill(source, along, across + whole, 1 - fraction);
            spill(source, along, across + whole + 1, fraction);
        }
    }
    std::ranges::transform(sums, image.pixels.begin(), [](double sum) {
        return static_cast<std::uint8_t>(std::lround(sum / (kBendMagnification * kBendMagnification)));
    });
    return image;
}

}  // namespace bake
