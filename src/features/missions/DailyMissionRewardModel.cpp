/*
 * Draws one chest with its points badge, choosing the pictures by the status read at construction.
 * A tap posts the chest's number, and the observer decides between a preview and a claim. Only a
 * claimable chest is animated, by two endless loops that move the chest and fade the glow behind
 * it.
 */
#include "features/missions/DailyMissionRewardModel.h"

#include <array>

#include "features/missions/DailyMission.h"

namespace lagoon {
namespace {

using Status = DailyMission::ChestStatus;

struct Look {
    std::string_view chest;
    std::string_view pressedChest;
    std::string_view badge;
    Vec2 badgeOffset;
    Color points;
};

constexpr Color kBrown{132, 62, 13};
// The same picture serves for pressed and unpressed, so a locked chest doesn't change under the
// finger, though it still answers taps.
constexpr Look kLocked{"daily_libao1.png", "daily_libao1.png", "daily_dian6.png", {21, -13}, color::kBlack};
constexpr Look kClaimable{"daily_libao2_1.png", "daily_libao3.png", "daily_dian1.png", {21, -13}, kBrown};
constexpr Look kReceived{"daily_libao3.png", "daily_libao3.png", "daily_dian2.png", {-12, -9.5f}, kBrown};

// Three bounces, each lower than the last; the glow dims as the chest leaves the ground.
struct Hop {
    float seconds;
    float height;
    int glow;
};
// The hops last 31/24 of a second together, and with the rest a round takes about 1.8 seconds. The
// last hop ends on the ground with full glow, which is where the next round begins.
constexpr std::array kHops{Hop{7 / 24.0f, 20, 0},  Hop{5 / 24.0f, 0, 255}, Hop{4 / 24.0f, 12, 127},
                           Hop{7 / 24.0f, 0, 255}, Hop{4 / 24.0f, 5, 191}, Hop{4 / 24.0f, 0, 255}};
constexpr float kRestSeconds = 0.5f;

const Look& lookOf(Status status) {
    if (status == Status::Claimable) return kClaimable;
    return status == Status::Received ? kReceived : kLocked;
}

}  // namespace

DailyMissionRewardModel::DailyMissionRewardModel(int uid) {
    const DailyMission& missions = DailyMission::getInstance();
    const Status status = missions.getOneRewardStatus(uid);
    const Look& look = lookOf(status);

    const auto glow = Sprite::create("daily_libao2_2.png");
    setContentSize(glow->contentSize());
    setAnchor(anchor::kCenter);
    addChild(glow, center());

    const auto chest = MenuItem::create(
        look.chest, look.pressedChest, [uid] { postNotification(NOTIFICATION_REWARD_MODEL_DID_CLICK, uid); });
    // A received chest has nothing more to give, so its button is turned off. A locked one stays
    // enabled for the preview.
    addButton(*this, chest, center())->setEnabled(status != Status::Received);

    const Vec2 badgePlace = center() + look.badgeOffset;
    addChild(Sprite::create("daily_dian3.png"), badgePlace);
    addChild(Sprite::create(look.badge), badgePlace);
    addChild(Label::create(std::to_string(missions.getOneRewardPoint(uid)), "Arial", 11, look.points),
             badgePlace);

    if (status == Status::Received) addChild(Sprite::create("daily_gou.png"), center() + Vec2{13.5f, -6.5f});
    if (status == Status::Claimable) jump(*chest, *glow);
}

// Both loops take their times from the same table and end with the same rest, which keeps the glow
// in step with the chest. Heights are measured from the centre, not from the last position, so
// repeated rounds don't drift.
void DailyMissionRewardModel::jump(Node& chest, Node& glow) {
    std::vector<Action> moves;
    std::vector<Action> fades;
    for (const Hop& hop : kHops) {
        moves.push_back(moveTo(hop.seconds, center() + Vec2{0, hop.height}));
        fades.push_back(fadeTo(hop.seconds, hop.glow));
    }
    chest.run(forever(sequence(sequence(std::move(moves)), delay(kRestSeconds))));
    glow.run(forever(sequence(sequence(std::move(fades)), delay(kRestSeconds))));
}

}  // namespace lagoon
