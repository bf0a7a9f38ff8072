#pragma once

#include <array>

#include "battle/sea/ChangeBackgroundDelegate.h"
#include "battle/sea/GameBackgroundLayer.h"
#include "engine/ui/ScrollView.h"
#include "foundation/popups/GameSubLayer.h"

namespace lagoon {

class MapCard;

/// The map chooser: a strip of cards, one for each map. Tapping an unlocked map chooses it and closes the
/// chooser; tapping a locked one offers it for diamonds.
class ChangeBackground : public GameSubLayer {
public:
    /// Why the next chooser opens, which decides its advert. Set by the opener, cleared by the chooser.
    static inline bool isEnterGame = false;
    static inline bool isChangeBackground = false;

    ChangeBackground(GameSubLayerTag tag, const Dictionary& info, bool record);
    ~ChangeBackground() override;
    static Ref<ChangeBackground> create(GameSubLayerTag tag, const Dictionary& info, bool record) {
        return make<ChangeBackground>(tag, info, record);
    }

    /// Tells the delegate at once that the chooser has opened.
    void setDelegate(ChangeBackgroundDelegate* delegate);
    /// Scrolls to a map that the player has not seen yet, and points a finger at it.
    void showTeachingWithType(int map);

private:
    void setUpDisPlay();
    Ref<MapCard> creatBackgroundMenu(int map);
    void slideIn();
    void scrollToMapInUse();
    void showTeachingMask(int map);
    void showTeachMenuClick(int map);
    void changeMapMenuClick(int map);
    void closeMenuClick();

    // Buying a map
    void showMessageWithIndex(int map);
    void showBlackLayer();
    void sureBuyMenuClick(int map);
    void closeLayerMenuClick();
    void unLockSceneSucceed(int map);
    void alertOK();

    ChangeBackgroundDelegate* delegate_ = nullptr;
    Ref<Layer> content_;
    Ref<ScrollView> strip_;
    std::array<Ref<MapCard>, kMapCount> cards_;
    bool closing_ = false;
};

}  // namespace lagoon
