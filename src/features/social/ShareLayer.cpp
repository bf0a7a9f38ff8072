/*
 * Shows a postcard that springs up from below the screen, and lets the player edit its greeting.
 * Photo, texts and buttons are children of board_, so one action on the board moves the whole
 * card. A touch on the text plate opens a ShareEditLayer with this layer as its delegate, and the
 * edited text comes back through shareEditLayerDidEditEnd(). The service buttons call methods of
 * the Android side by name and signature.
 */
#include "features/social/ShareLayer.h"

#include <algorithm>

#include "economy/ui/PanelParts.h"
#include "engine/io/Files.h"
#include "features/common/CloseButtons.h"
#include "features/social/ShareEditLayer.h"
#include "features/social/ShareShade.h"
#include "platform/Activity.h"

namespace lagoon {
namespace {

constexpr float kSlideSeconds = 0.35f;
constexpr int kTextPlateTag = 11211;
constexpr Vec2 kTextMargin{20, 5};
constexpr int kMaxCharacters = 120;
constexpr Color kInk{52, 21, 0};

constexpr float kPhotoAspect = 143.0f / 96;
constexpr float kPhotoScale = 0.302f;

// The signatures are in JNI form: a string in and nothing back, with an int added for
// kShareWeChat. The arguments in addServiceButtons() must match them in number, type and order.
constexpr platform::Method kShareRenren{"shareRenren", "(Ljava/lang/String;)V"};
constexpr platform::Method kShareMail{"shareMail", "(Ljava/lang/String;)V"};
constexpr platform::Method kShareWeChat{"shareWeChat", "(Ljava/lang/String;I)V"};
constexpr platform::Method kShareTencent{"shareTencent", "(Ljava/lang/String;)V"};

// The delay of 0.3 seconds and the slide of 0.35 match the fade in addShareShade(), so card, photo
// frame and shade start and finish together.
Action springTo(Vec2 position) {
    return sequence(delay(0.3f), easeElasticOut(moveTo(kSlideSeconds, position)));
}

/// The largest middle part of a picture that has the photo's proportions.
Rect photoCrop(Size picture) {
    // A picture of 568 x 320 is too wide: 320 * 143 / 96 gives about 477, so some 46 points go on
    // either side. One of 320 x 568 keeps its width and is cut to a height of about 215.
    const float width = std::min(picture.width, picture.height * kPhotoAspect);
    return Rect::around(picture.center(), {width, width / kPhotoAspect});
}

}  // namespace

ShareLayer::ShareLayer(std::string_view picture) : text_(panel::text("share_text_home_3")) {
    enableTouches(kMenuTouchPriority, Swallow::Yes);
    GameHelper::addSpriteFramesWithFile("share.plist");
    addShareShade(*this);

    board_ = addChild(Sprite::create("share.png"));
    // Half the board's height below the bottom edge, so that its upper edge just touches the
    // screen and none of it shows before the spring.
    board_->setPosition(GameHelper::getReferencePoint(ReferencePointType::BottomCenter) -
                        Vec2{0, board_->height() / 2});
    board_->run(springTo(GameHelper::getCenter()));
    addPhoto(picture);
    addTexts();
    addServiceButtons();
    addLargeCloseButton(*board_, board_->at(1, 0.95f), [this] { closeButtonClicked(); });

    // The camera's flash.
    addChild(make<ColorLayer>(color::kWhite, kOpaque))->run(sequence(fadeOut(kSlideSeconds), removeSelf()));
}

void ShareLayer::addPhoto(std::string_view picture) {
    const auto frame = board_->addChild(Sprite::create("share_imagebg.png"), board_->center());
    frame->setAnchor({0.2f, 0.6f});
    frame->setRotation(10);
    frame->run(springTo(board_->at(0.5f, 1)));

    const auto photo = panel::addPicture(*frame, Files::writableDirectory() + std::string(picture),
                                         frame->at(0.5f, 0.32f), kPhotoScale);
    photo->setRotation(0.35f);
    // The crop is worked out from the whole picture, and has to come before the fit, which is
    // meant for the part that remains.
    photo->setTextureRect(photoCrop(photo->contentSize()));
    // A screenshot is as large as the screen it was taken on.
    photo->shrinkToFit(0.92f * frame->width());
}

void ShareLayer::addTexts() {
    textPlate_ = board_->addChild(Sprite::create("share_text_bg.png"), Vec2{board_->width() / 2, 40}, 0,
                                  kTextPlateTag);
    const Size box{textPlate_->width() - 2 * kTextMargin.x, textPlate_->height() - 2 * kTextMargin.y};
    textLabel_ = textPlate_->addChild(
        Label::create(panel::text("Share_photos"), "Marker Felt", 12, kInk, box), textPlate_->center());
    textLabel_->setVerticalAlignment(VerticalAlignment::Center);

    const auto rewardPlate = panel::addPicture(*board_, "share_rewardbg.png", {92, 116});
    rewardPlate->setAnchor(anchor::kBottom);
    panel::addText(*rewardPlate, panel::text("share_award_intro"), {.size = 12}, rewardPlate->center());
}

// The services get fixed trial texts: the greeting stays on the card.
void ShareLayer::addServiceButtons() {
    const auto add = [this](std::string_view stem, Vec2 position, MenuItem::Handler send) {
        addButton(*board_, panel::button(stem, std::move(send)), position);
    };
    add("renren", {103.5f, 236.5f}, [] { platform::call(kShareRenren, {"这是一条测试文字"}); });
    add("mail", {31.5f, 185.5f}, [] { platform::call(kShareMail, {"测试邮件"}); });
    add("sina", {79.5f, 87.5f}, nullptr);
    add("wechat", {183.5f, 96.5f}, [] { platform::call(kShareWeChat, {"这是一条测试文字", 0}); });
    add("tencent", {295.5f, 85.5f}, [] { platform::call(kShareTencent, {"测试腾讯微博"}); });
}

// Worked out anew for each touch, as the plate moves with the board. The margins match those of
// the label: a plate of 300 x 60 leaves 260 x 50.
Rect ShareLayer::editableArea() const {
    const Rect plate = textPlate_->worldBoundingBox();
    return Rect::around(plate.center(),
                        {plate.size.width - 2 * kTextMargin.x, plate.size.height - 2 * kTextMargin.y});
}

bool ShareLayer::onTouchBegan(const Touch& touch) {
    if (editableArea().contains(touch.location)) {
        const auto editor = addChild(ShareEditLayer::create(text_), GameHelper::visibleOrigin());
        editor->setMaxLength(kMaxCharacters);
        editor->setDelegate(this);
    }
    // Claims touches beside the text as well, so that they do not reach the screen underneath.
    return true;
}

void ShareLayer::shareEditLayerDidEditEnd(std::string_view text) {
    text_ = text;
    textLabel_->setText(text);
}

void ShareLayer::closeButtonClicked() {
    GameHelper::playButtonSound();
    // The layer goes only after the slide of 0.35 seconds, since removing it at once would take
    // the board away before it moved.
    board_->run(sequence(moveBy(kSlideSeconds, {0, -GameHelper::visibleSize().height}),
                         call([this] { removeFromParent(); })));
}

}  // namespace lagoon
