#pragma once

#include "foundation/Prelude.h"

namespace lagoon {

/// Offers to boast of a shot to the player's Fetion friends or moments, and claims the server's reward for
/// that when the player comes back to the game.
class FetionShareLayer : public Layer {
public:
    enum class Audience { Friends = 1, Moments = 2 };

    /// `picture` is a file of the writable directory, and `value` the coins that the message boasts of.
    FetionShareLayer(std::string_view picture, int value);
    static Ref<FetionShareLayer> create(std::string_view picture, int value) {
        return make<FetionShareLayer>(picture, value);
    }

    void sureButtonClicked(Audience audience);

    bool onTouchBegan(const Touch& /*touch*/) override { return true; }

private:
    /// Answers the picture's height.
    float addPhoto(std::string_view picture);
    void addTrimmings();
    void addShareButton(Audience audience, std::string_view captionKey, float width, Vec2 position);
    void shareDidFinish();
    void showAward(const Array& award);
    void closeButtonClicked();

    Ref<Sprite> board_;
    int value_;
};

}  // namespace lagoon
