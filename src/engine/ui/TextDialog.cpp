/*
 * Lays a dimmed sheet with one edit box over the running scene and reports the text when editing
 * ends. open() puts the dialog at the greatest depth, entering the scene starts the editing, and
 * the box's return hands over the text and schedules the removal. When no scene is running, open()
 * does nothing and the completion is not called.
 */
#include "engine/ui/TextDialog.h"

#include <limits>

#include "engine/scene/Director.h"

namespace engine {
namespace {

constexpr int kTouchPriority = -1000;
constexpr int kDimming = 170;
constexpr Size kFieldSize{400, 30};
constexpr float kFontSize = 15;
constexpr Color kPaper{255, 246, 220};
constexpr Color kInk{74, 38, 4};

}  // namespace

void TextDialog::open(std::string_view text, int maxLength, Completion completion) {
    if (const Ref<Scene> scene = Director::shared().runningScene()) {
        scene->addChild(make<TextDialog>(text, maxLength, std::move(completion)),
                        std::numeric_limits<int>::max());
    }
}

TextDialog::TextDialog(std::string_view text, int maxLength, Completion completion)
    : ColorLayer(color::kBlack, kDimming), completion_(std::move(completion)) {
    enableTouches(kTouchPriority, Swallow::Yes);
    const Ref<Node> paper = make<ColorLayer>(kPaper, kOpaque);
    paper->setPlacedByCorner(false);
    box_ = addChild(make<EditBox>(kFieldSize, paper, "", kFontSize), at(0.5f, 0.7f));
    // The box shares the sheet's priority, because the sheet claims every touch and swallows it.
    box_->setTouchPriority(kTouchPriority);
    box_->setTextColor(kInk);
    box_->setMaxLength(maxLength);
    box_->setText(text);
    box_->setDelegate(this);
}

void TextDialog::editBoxDidReturn(EditBox& box) {
    // Not at once, or the tap that ended the dialog would go on to what lies under it.
    after(0, [this] { removeFromParent(); });
    // The member is emptied before the call, so a second return before the removal does not report
    // twice.
    if (completion_) std::exchange(completion_, nullptr)(box.text());
}

}  // namespace engine
