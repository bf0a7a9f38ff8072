// Every kind of fish held still with its collision rectangle outlined, for checking a drawing against what
// the nets really hit.

#include "battle/fish/FishCatalogue.h"
#include "battle/fish/GameFish.h"
#include "battle/scene/DrawLayer.h"
#include "drive/BattleDriving.h"
#include "drive/Registry.h"

namespace lagoon {
namespace {

constexpr int kOutlineDepth = 100;
constexpr Vec2 kFirstPlace{50, 245};
constexpr Vec2 kGap{22, 85};
constexpr float kRowEnd = 530;

// Lays the kinds from first to last, both included, in rows from left to right, starting a new row
// downwards when one is full.
auto parade(FishType first, FishType last) {
    return [=](Driver& driver) {
        driver.showScreen("battle");
        calmSea(driver);
        const auto outlines = theBattle().addChild(make<DrawLayer>(), Vec2{}, kOutlineDepth);
        Vec2 place = kFirstPlace;
        for (FishType kind = first; kind <= last; ++kind) {
            const FishInfoEntry* info = findFishInfo(kind);
            // A kind without an entry takes no room, so the row closes up over it.
            if (!info) continue;
            const auto width = static_cast<float>(info->width);
            // A fish 100 wide at x 50 ends at 150 and stays, and the next starts at 172. One 400
            // wide there would end at 572, past 530, so it moves to x 50 and y 160.
            if (place.x + width > kRowEnd) place = {kFirstPlace.x, place.y - kGap.y};
            // The place marks the left edge, so half the width is added to reach the fish's
            // centre.
            const Corners corners = placeFish(kind, place + Vec2{width / 2, 0})->getFishCorners().value();
            auto& outline = outlines->polylines.emplace_back();
            for (const Vect& corner : corners) outline.emplace_back(corner.x, corner.y);
            place.x += width + kGap.x;
        }
        driver.wait(0.5f);
    };
}

const Screens kScreens{
    {"species-1", parade(FishKind::WhiteShark, FishKind::GoldShark)},
    {"species-2", parade(FishKind::GoldWhale, FishKind::TigerFish)},
    {"species-3", parade(FishKind::Sturgeon, FishKind::Cuttlefish)},
};

}  // namespace
}  // namespace lagoon
