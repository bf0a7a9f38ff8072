#pragma once

#include "foundation/Prelude.h"
#include "foundation/dialogs/UICustomLayerAlertProtocol.h"

namespace lagoon {

/// The root of a dialog: it swallows every touch that the dialog's own buttons leave.
class UICustomLayerAlertLayer : public Layer {
public:
    UICustomLayerAlertLayer() { enableTouches(kMenuTouchPriority, Swallow::Yes); }
    static Ref<UICustomLayerAlertLayer> create() { return make<UICustomLayerAlertLayer>(); }

    void setDelegate(UICustomLayerAlertProtocol* delegate) { delegate_ = delegate; }
    UICustomLayerAlertProtocol* getDelegate() const { return delegate_; }

    bool onTouchBegan(const Touch& /*touch*/) override { return true; }

private:
    UICustomLayerAlertProtocol* delegate_ = nullptr;
};

}  // namespace lagoon
