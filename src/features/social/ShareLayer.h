#pragma once

#include "features/social/ShareEditLayerDelegate.h"
#include "foundation/Prelude.h"

namespace lagoon {

/// A postcard: a screenshot, a greeting that the player can edit, and a button for each way of sending it.
class ShareLayer : public Layer, public ShareEditLayerDelegate {
public:
    /// `picture` is a file of the writable directory.
    explicit ShareLayer(std::string_view picture);
    static Ref<ShareLayer> create(std::string_view picture) { return make<ShareLayer>(picture); }

    void shareEditLayerDidEditEnd(std::string_view text) override;
    void closeButtonClicked();

    bool onTouchBegan(const Touch& touch) override;

private:
    void addPhoto(std::string_view picture);
    void addTexts();
    void addServiceButtons();
    Rect editableArea() const;

    Ref<Sprite> board_;
    Ref<Sprite> textPlate_;
    Ref<Label> textLabel_;
    std::string text_;
};

}  // namespace lagoon
