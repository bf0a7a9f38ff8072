#pragma once

#include <optional>

namespace lagoon {

/// What a dialog's count stepper shows.
struct PropQuantity {
    int count = 0;
    /// Of one.
    int price = 0;
};

/// The owner of a dialog with a count stepper. It keeps the count and sets its limits.
class UICustomLayerAlertProtocol {
public:
    virtual ~UICustomLayerAlertProtocol() = default;

    /// Asked with 0 when the dialog is built, then with +1 or -1. None leaves the dialog as it is.
    virtual std::optional<PropQuantity> propNumChanged(int /*delta*/) { return std::nullopt; }
};

}  // namespace lagoon
