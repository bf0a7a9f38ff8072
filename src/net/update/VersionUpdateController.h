#pragma once

#include "foundation/Prelude.h"

namespace lagoon {

/// Knows whether a newer version of the game exists and how it is to be offered.
class VersionUpdateController {
public:
    /// The dialog's callback gets {kUpgradeButtonType: the tag of the button that was pressed}.
    using DialogCallback = std::function<void(const Dictionary& answer)>;
    static constexpr std::string_view kUpgradeButtonType = "upgrade_button_type";
    static constexpr int kCloseButtonTag = 1;
    static constexpr int kUpgradeButtonTag = 2;

    static VersionUpdateController& sharedController();

    /// Reads the stored version data, if there is any.
    void initData();
    void begin() { updateConfigData(); }
    void updateConfigData();
    static std::string getVersionString();

    bool shouldShowUpgradeButton() const { return needUpdate_ && showUpdate_ == Offer::Button; }
    bool shouldShowUpgradeDialog() const { return needUpdate_ && showUpdate_ == Offer::Dialog; }
    bool isForceUpdate() const { return needUpdate_ && forceUpdate_; }
    const std::string& getNewVersionUrl() const { return url_; }
    const std::string& getDescription() const { return description_; }

    /// The dialog, for the caller to add to its scene. A forced one cannot be closed.
    Ref<Node> generateUpdateDialog(bool forced, DialogCallback callback);

private:
    friend class Immortal<VersionUpdateController>;

    enum class Offer { None, Button, Dialog };

    VersionUpdateController() { initData(); }

    bool needUpdate_ = false;
    Offer showUpdate_ = Offer::None;
    bool forceUpdate_ = false;
    bool inRangeTest_ = false;
    bool checkForeignUpdate_ = true;
    std::string url_;
    std::string description_;
};

}  // namespace lagoon
