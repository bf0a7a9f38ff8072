#pragma once

#include <map>

#include "data/records/DataClassConfig.h"
#include "features/settings/NicknameLayerProtocol.h"
#include "features/settings/SettingCheckMark.h"
#include "foundation/widgets/KvSliderDelegate.h"

namespace lagoon {

/// The settings: two volumes and two switches on a board that drops in over the battle. It belongs at the
/// visible origin, and the battle stays paused from its making until it has gone.
class SettingLayer : public Layer,
                     public KvSliderDelegate,
                     public NicknameLayerProtocol,
                     public SettingCheckMarkDelegate {
public:
    SettingLayer();
    ~SettingLayer() override;
    static Ref<SettingLayer> create() { return make<SettingLayer>(); }

    static bool isRemindFightResultEnabled();

    void closeButtonClicked();

    /// A volume is heard while its slider moves, and stored when the finger lifts.
    void sliderValueDidChange(KvSlider& slider, float value) override;
    void sliderTouchDidEnd(KvSlider& slider, float value) override;
    void checkMarkDidChange(SettingCheckMark& mark, bool on) override;

    // The board can make way for the nickname dialog, though it has no button for that.
    void nameButtonClicked();
    void nicknameLayerDidEnd(bool changed) override;
    /// Brings the board back.
    void settingButtonClicked();
    const std::string& nickname() const { return nickname_; }

private:
    void addBoard();
    Ref<KvSlider> addVolumeRow(std::string_view caption, float height);
    void addSwitchRow(ConfigBoolType type, std::string_view captionKey, float height);
    void dropIn();
    void updateButtonChain();
    void slideBoardTo(Vec2 position);
    void remove();

    DataClassConfig& config_;
    Ref<Node> mask_;
    Ref<Node> content_;
    Ref<Sprite> board_;
    Ref<KvSlider> effectSlider_;
    Ref<KvSlider> musicSlider_;
    std::map<const SettingCheckMark*, ConfigBoolType> switches_;
    std::string nickname_;
    bool nicknameDialogOpen_ = false;
    bool closing_ = false;
};

}  // namespace lagoon
