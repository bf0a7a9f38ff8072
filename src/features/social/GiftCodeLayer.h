#pragma once

#include "engine/ui/EditBox.h"
#include "foundation/popups/GameSubLayer.h"

namespace lagoon {

/// The invitation screen: it shows the player's own code, takes a friend's, and hands out, one at a time,
/// the gifts that the server has granted for invitations. Those wait in the save file until they are taken.
class GiftCodeLayer : public GameSubLayer {
public:
    GiftCodeLayer(GameSubLayerTag tag, Dictionary info, bool record);
    static Ref<GiftCodeLayer> create(GameSubLayerTag tag, Dictionary info, bool record) {
        return make<GiftCodeLayer>(tag, std::move(info), record);
    }

    /// The invitation in the short form for social networks.
    const std::string& shareText() const { return shareText_; }

    void submitGiftCodeClick();
    /// Shows the first waiting gift, unless one is showing.
    void checkedGiftTemp();
    void showDetailRulesPage();
    void closeDetailRulesPage();
    void returnBack();

private:
    void setDisPlayer();
    void addSideColumn();
    void addCodeRow();
    void addShareButtons();

    void showGiftPop(int type, int param);
    void closeGiftPop();

    Ref<EditBox> editBox_;
    std::string currentGiftKey_;
    std::string shareText_;
    int invitedCount_ = 0;
};

}  // namespace lagoon
