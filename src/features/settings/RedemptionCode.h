#pragma once

#include "features/settings/TextEntryDialog.h"

namespace lagoon {

/// Takes a gift code to the game server, which alone knows the codes and what they are worth.
class RedemptionCode : public TextEntryDialog {
public:
    RedemptionCode();
    static Ref<RedemptionCode> create() { return make<RedemptionCode>(); }

    /// One request at a time. Its gifts are granted even if the dialog has gone when they come: by then the
    /// server has spent the code.
    void exchangeGift();
    void close();

private:
    /// `gifts` is none unless the code was accepted.
    void showOutcome(std::optional<int> replyCode, const Array& gifts);

    bool busy_ = false;
};

}  // namespace lagoon
