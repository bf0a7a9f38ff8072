#pragma once

#include <vector>

#include "foundation/Prelude.h"

namespace lagoon {

class GameFishLayer;

/// Baits call big fish in. A readied bait waits as an icon at the side of the screen; when the baits are
/// released, one icon for each unit flies out over the sea, flares, and then acts on the fish layer.
class BaitController : public Owner {
public:
    /// Neither is owned, and both must outlive the controller. Without them it shows and calls nothing.
    static Ref<BaitController> creatWithUIdelegate(Node& iconParent, GameFishLayer& fishLayer);
    static Ref<BaitController> creat() { return make<BaitController>(); }

    /// There is room for six kinds of bait; a seventh is dropped. Always answers true.
    bool addBaitReadyForUsing(int code, int count, bool hidden);
    /// With `immediate` the icons are not seen flying.
    void takeAllBaitsEffective(bool immediate);
    /// The flare alone, followed by the effect of the code if it has one.
    void baitAnimation(int code, Vec2 point);
    /// No bait is released after this.
    void gameOver() { finished_ = true; }

    static int getAgoldFish();
    /// The picture of a bait, or of a prop by its name code.
    static std::string pictureOf(int code);

private:
    struct ReadiedBait {
        int code;
        int count;
        Ref<Sprite> iconBg;
        Ref<CharMapLabel> label;
    };

    void showReadied(int code, int count, bool hidden);
    void cast(const ReadiedBait& bait, Vec2 target, bool immediate);
    void callFish(int code);

    Node* iconParent_ = nullptr;
    GameFishLayer* fishLayer_ = nullptr;
    std::vector<ReadiedBait> readied_;
    bool finished_ = false;
};

}  // namespace lagoon
