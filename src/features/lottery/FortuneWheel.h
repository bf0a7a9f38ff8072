#pragma once

#include "foundation/Prelude.h"

namespace lagoon {

class DataClassLuckyDraw;

/// The badge wheel: eight prizes, won one spin at a time. Where each spin lands is settled beforehand, by
/// the data. It removes itself when it is closed or empty, and posts "NOTIFICATION_CLOSE_BOXBADGE".
class FortuneWheel : public Layer {
public:
    /// `data` is what DataManager::getBadgeLotteryData answers.
    explicit FortuneWheel(const Dictionary& data);
    static Ref<FortuneWheel> create(const Dictionary& data) { return make<FortuneWheel>(data); }

    /// Steps aside for the purchase page, until "NOTIFICATION_RESET_DRAW".
    void clickBuyDiamond();

private:
    enum class State { Idle, AwaitingAdvert, Busy };

    void addScenery();
    void addWheel();
    void runLampAction();
    void resetWheel();
    void setGoMenuItem();

    static DataClassLuckyDraw& record();
    /// Not the day's free spin: an advert pays for it, now or before.
    bool nextSpinIsBought() const;
    bool nextSpinNeedsAdvert() const;
    void goButtonClicked();
    void unityAdsPlayOver();
    void spin();
    void wheelRotateDone(int slot);
    void receivePrize(int slot);
    void nextGo();
    void closeButtonClicked();
    void resetDraw();

    Array prizes_;
    Array landingSlots_;
    Array advertMarks_;
    int spinsDone_ = 0;
    State state_ = State::Idle;
    bool spinWasBought_ = false;

    Ref<Layer> content_;
    Ref<Sprite> wheel_;
    Ref<MenuItem> goItem_;
    Ref<MenuItem> closeItem_;
};

}  // namespace lagoon
