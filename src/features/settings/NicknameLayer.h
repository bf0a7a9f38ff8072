#pragma once

#include "features/settings/NicknameLayerProtocol.h"
#include "features/settings/TextEntryDialog.h"

namespace lagoon {

/// Lets a player choose a name, once and for good; the server checks that it is decent and not taken. A
/// player who has a name is shown the account's id instead.
class NicknameLayer : public TextEntryDialog {
public:
    /// `protocol` may be null; otherwise it must outlive the dialog.
    explicit NicknameLayer(NicknameLayerProtocol* protocol);
    static Ref<NicknameLayer> create(NicknameLayerProtocol* protocol) {
        return make<NicknameLayer>(protocol);
    }

    /// One upload at a time, among all dialogs. An accepted name is kept even if the dialog has gone by then.
    void upLoadNickname();
    void close(bool changed);

private:
    NicknameLayerProtocol* protocol_;
};

}  // namespace lagoon
