#pragma once

#include "foundation/widgets/MaskLayer.h"
#include "net/update/VersionUpdateController.h"

namespace lagoon {

/// Announces a new version. Its main button opens the download page and leaves the dialog standing.
class UpdateDialog : public MaskLayer {
public:
    UpdateDialog(std::string_view description, std::string url, bool forced,
                 VersionUpdateController::DialogCallback callback);

private:
    Ref<MenuItem> button(std::string_view normal, std::string_view pressed, int tag);
    void promptButtonClicked(const MenuItem& item);

    std::string url_;
    VersionUpdateController::DialogCallback callback_;
    bool closing_ = false;
};

}  // namespace lagoon
