#pragma once

#include "foundation/Prelude.h"

namespace lagoon {

class SettingCheckMark;

class SettingCheckMarkDelegate {
public:
    virtual ~SettingCheckMarkDelegate() = default;
    virtual void checkMarkDidChange(SettingCheckMark& mark, bool on) = 0;
};

/// A box, centred on its position, that a tap ticks and unticks.
class SettingCheckMark : public Layer {
public:
    SettingCheckMark();
    static Ref<SettingCheckMark> create() { return make<SettingCheckMark>(); }

    void setDelegate(SettingCheckMarkDelegate* delegate) { delegate_ = delegate; }
    /// Does not tell the delegate.
    void checkMark(bool on);
    bool isTrue() const { return checked_; }

private:
    void checkButtonClicked();

    Ref<Sprite> mark_;
    SettingCheckMarkDelegate* delegate_ = nullptr;
    bool checked_ = false;
};

}  // namespace lagoon
