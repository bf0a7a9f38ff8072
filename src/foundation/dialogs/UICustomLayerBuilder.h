#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "foundation/Prelude.h"
#include "foundation/dialogs/UICustomLayerAlertLayer.h"

namespace lagoon {

enum class UICustomLayerType : int {
    Tips = 0,
    Buy = 2,        ///< Count stepper, price and a buy button.
    Use = 3,        ///< Count stepper and a use button.
    BuyAndUse = 4,  ///< As Buy, with a second button.
    Confirm = 5,
    Choose = 7,  ///< Yes and no.
};

/// Where a speech bubble sits, seen from the point that it is about.
enum class UICustomMessageLayerDirection : int { NoArrow = -1, Below = 0, Right = 1, Above = 2, Left = 3 };

/// All that a dialog can hold. Empty texts are left out.
struct AlertContent {
    UICustomLayerType type = UICustomLayerType::Tips;
    std::string name;
    std::string description;
    std::string priceText;
    /// Whether the description gets its heading, as in an offer for diamonds.
    bool diamond = true;
    /// Shown alone, in place of the three texts above.
    std::string tips;
    /// 0 to 8. A Use dialog says "use" on its button only when this is not 0.
    unsigned backdrop = 0;
    /// With this handler the dialog has a "don't show this again" box.
    MenuItem::Handler onCheckBox;
    MenuItem::Handler onConfirm;
    MenuItem::Handler onClose;
    /// Feeds the count stepper.
    UICustomLayerAlertProtocol* delegate = nullptr;
};

/// Builds the game's dialogs and prompts. The caller adds each one, and removes it in its own handlers.
class UICustomLayerBuilder {
public:
    using Dialog = Ref<UICustomLayerAlertLayer>;
    using Handler = MenuItem::Handler;

    /// Both buttons of a BuyAndUse dialog call the same handler; the item's parent has one of these tags.
    static constexpr int kConfirmMenuTag = 8;
    static constexpr int kBuyAndUseMenuTag = 9;

    // Modal dialogs.
    static Dialog alertLayerWithPropName(const AlertContent& content);
    static Dialog alertLayerForTips(std::string_view text, Handler onCheckBox, Handler onClose);
    static Dialog alertLayerForChoose(std::string_view text, Handler onYes, Handler onCheckBox, Handler onNo);
    static Dialog alertLayerForProps(std::string_view name, std::string_view description,
                                     std::string_view priceText, unsigned backdrop, Handler onConfirm,
                                     Handler onClose, UICustomLayerAlertProtocol* delegate,
                                     UICustomLayerType type);
    static Dialog alertLayerForCoins(std::string_view text, bool diamond, Handler onConfirm, Handler onClose,
                                     UICustomLayerAlertProtocol* delegate, UICustomLayerType type);
    static Dialog alertLayer(std::string_view text, Handler onConfirm, Handler onCancel);

    /// For a check box's handler: shows or hides the tick (the user data of the item and of its menu), and
    /// answers whether the box is now ticked.
    static bool toggleCheckBox(MenuItem& box);

    // These leave the screen's touches alone.
    /// As the second text of a prompt, this asks for an OK button.
    static constexpr std::string_view kButtonRequest = "string_i_need_a_button";
    static constexpr int kPromptCornerTag = -888;
    static constexpr int kPromptCloseTag = -999;

    /// A speech bubble. `done` runs when it has gone after `seconds` or, with 0, when it has appeared.
    static Dialog messageLayer(std::string_view text, UICustomMessageLayerDirection direction, Vec2 point,
                               float distance, int seconds, std::function<void()> done);
    static Dialog buildPrompt(Vec2 point, std::string_view text, float width, Handler onClose,
                              std::string_view secondText);
    /// The close button's tag is the card's code modulo 1000, the use button's the whole code.
    static Dialog buildPromptForCard(Vec2 point, std::string_view text, float width, int cardCode,
                                     Handler onClose, Handler onUse, std::string_view secondText);
    static Ref<Sprite> fingerSpriteAtPosition(Vec2 point);
};

}  // namespace lagoon
