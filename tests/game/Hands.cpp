#include "Hands.h"

#include <gtest/gtest.h>

#include "battle/bars/GameUpgradeLayer.h"
#include "battle/scene/MainGameScene.h"
#include "drive/BattleDriving.h"

namespace lagoon {
namespace {

constexpr std::array kClosers{"prompt_close", "close", "top_close", "achievement_close", "back"};
constexpr std::array kYeses{"OK", "Yes"};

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
    if (look_) look_();
    if (driver_.first<GameUpgradeLayer>()) {
        closeLevelUpBoard(driver_);
        return true;
    }
    const Ref<Node> closer = foremostOf(kClosers);
    const Ref<Node> yes = foremostOf(kYeses);
    if (!closer && !yes && !somethingIsOpen()) return false;

    // A lesson may hold every touch but the one that it points at, a hint's finger may point at what a
    // panel covers, and a question may wait behind another board: so the answers take turns.
    const std::optional<Vec2> pointed = pointedAt();
    switch (turn_++ % 3) {
        case 0:
            if (pointed) return tapAndWait(*pointed);
            [[fallthrough]];
        case 1:
            if (yes) return tapAndWait(yes->toWorld(yes->center()));
            [[fallthrough]];
        default:
            if (closer) return tapAndWait(closer->toWorld(closer->center()));
            if (yes) return tapAndWait(yes->toWorld(yes->center()));
            return tapAndWait(pointed.value_or(Director::shared().visibleRect().center()));
    }
}

bool Hands::tapAndWait(Vec2 point) {
    driver_.tap(point);
    driver_.wait(1);
    return true;
}

template <std::size_t N>
Ref<Node> Hands::foremostOf(const std::array<const char*, N>& names) const {
    // The one drawn last is the likeliest to be in front.
    const std::vector<Ref<Node>> drawn = driver_.nodes();
    Ref<Node> foremost;
    std::ptrdiff_t foremostAt = -1;
    for (const char* name : names) {
        const Ref<Node> found = driver_.find(name);
        const std::ptrdiff_t at = std::ranges::find(drawn, found) - drawn.begin();
        if (found && at > foremostAt) std::tie(foremost, foremostAt) = std::tie(found, at);
    }
    return foremost;
}

bool Hands::closeEverything(int tries) {
    // What follows a board may take a few seconds to open.
    for (int answered = 0, quiet = 0, steps = 0; answered < tries && quiet < 6 && steps < 10 * tries;
         ++steps) {
        if (answerOne()) {
            ++answered;
            quiet = 0;
        } else {
            ++quiet;
            driver_.wait(1);
        }
        // Something that opened just as the quiet ran out is answered too.
        if (quiet == 6 && somethingIsOpen()) quiet = 0;
    }
    if (!somethingIsOpen()) return true;
    // What stayed open, for whoever reads the failure.
    const std::string picture = testing::TempDir() + "still-open.png";
    driver_.shot(picture);
    fmt::print("still open after {} answers: {}\n", tries, picture);
    return false;
}

void Hands::fire() {
    // A tap, not a held touch: an armed super weapon goes off when the finger comes up.
    driver_.tap(pointedAt().value_or(Director::shared().visibleRect().at(0.5f, 0.6f)));
    driver_.wait(0.3f);
}

}  // namespace lagoon
