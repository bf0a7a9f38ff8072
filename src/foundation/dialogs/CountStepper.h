#pragma once

#include "foundation/Prelude.h"
#include "foundation/dialogs/UICustomLayerAlertLayer.h"
#include "foundation/widgets/KvBadgeNumber.h"

namespace lagoon {

/// A dialog's count between a minus and a plus button, with the total price below it if asked for. It shows
/// whatever the dialog's delegate answers.
class CountStepper : public Node {
public:
    static constexpr int kPlusTag = 101;
    static constexpr int kMinusTag = 102;

    /// `dialog` is the one that this goes into.
    CountStepper(const UICustomLayerAlertLayer& dialog, float width, bool showsPrice);

private:
    /// Answers the row's height.
    float addPriceRow();
    void addStepButton(std::string_view picture, int tag, int delta, Vec2 position);
    void step(int delta);

    const UICustomLayerAlertLayer& dialog_;
    Ref<KvBadgeNumber> count_;
    Ref<CharMapLabel> total_;
};

}  // namespace lagoon
