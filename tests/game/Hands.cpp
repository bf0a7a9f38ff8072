#include "Hands.h"

#include "battle/bars/GameUpgradeLayer.h"
#include "battle/scene/MainGameScene.h"
#include "drive/BattleDriving.h"

namespace lagoon {
namespace {

// Close buttons, and the answers of notices.
constexpr std::array kClosers{"prompt_close", "close", "top_close", "achievement_close", "back", "OK"};

}  // namespace

std::optional<Vec2> Hands::pointedAt() const {
    // The tip is the corner that the picture is anchored at.
    const auto finger = std::dynamic_pointer_cast<Sprite>(driver_.find("finger1"));
    if (!finger || !finger->isVisible()) return std::nullopt;
    const Size size = finger->contentSize();
    return finger->toWorld({finger->isFlippedX() ? size.width : 0, finger->isFlippedY() ? size.height : 0});
}

bool Hands::somethingIsOpen() const {
    return driver_.probe("popups") > 0 || driver_.probe("paused") > 0 || MainGameScene::isDimmed();
}

bool Hands::answerOne() {
    if (driver_.first<GameUpgradeLayer>()) {
        closeLevelUpBoard(driver_);
        return true;
    }
    // Of the closers, the one drawn last is the likeliest to be in front.
    const std::vector<Ref<Node>> drawn = driver_.nodes();
    Ref<Node> closer;
    std::ptrdiff_t closerAt = -1;
    for (const char* name : kClosers) {
        const Ref<Node> found = driver_.find(name);
        const std::ptrdiff_t at = std::ranges::find(drawn, found) - drawn.begin();
        if (found && at > closerAt) std::tie(closer, closerAt) = std::tie(found, at);
    }
    if (!closer && !somethingIsOpen()) return false;

    // A lesson may hold every touch but the one that it points at; a hint's finger may point at what a
    // panel covers. So every other answer follows the finger.
    const std::optional<Vec2> pointed = pointedAt();
    if (pointed && (followFinger_ = !followFinger_)) {
        driver_.tap(*pointed);
        driver_.wait(1);
        return true;
    }
    if (closer) {
        driver_.tap(*closer);
    } else {
        driver_.tap(Director::shared().visibleRect().center());
    }
    driver_.wait(1);
    return true;
}

bool Hands::closeEverything(int tries) {
    driver_.wait(3);
    for (int answered = 0; answered < tries; ++answered) {
        if (!answerOne()) return true;
    }
    return !somethingIsOpen();
}

void Hands::fire() {
    // A tap, not a held touch: an armed super weapon goes off when the finger comes up.
    driver_.tap(pointedAt().value_or(Director::shared().visibleRect().at(0.5f, 0.6f)));
    driver_.wait(0.3f);
}

}  // namespace lagoon
