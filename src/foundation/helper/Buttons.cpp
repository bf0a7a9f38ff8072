// GameHelper: menus and their items.

#include "foundation/helper/GameHelper.h"

namespace lagoon {

Ref<MenuItem> GameHelper::menuItemWithName(std::string_view normal, std::string_view selected,
                                           std::string_view disabled, MenuItem::Handler handler) {
    return MenuItem::create(normal, selected, disabled, std::move(handler));
}

// The item is the menu's only child at first, and buildPromptForCard() relies on that when it tags
// the close item through children().front().
Ref<Menu> GameHelper::menuWithName(std::string_view normal, std::string_view selected,
                                   std::string_view disabled, MenuItem::Handler handler) {
    return Menu::create({menuItemWithName(normal, selected, disabled, std::move(handler))});
}

Ref<MenuItem> GameHelper::menuItemWithSprite(Ref<Node> normal, Ref<Node> selected, Ref<Node> disabled,
                                             MenuItem::Handler handler) {
    return MenuItem::createWithNodes(std::move(normal), std::move(selected), std::move(disabled),
                                     std::move(handler));
}

Ref<MenuItem> GameHelper::menuItemWithSprite(Ref<Node> normal, Ref<Node> selected, Ref<Node> disabled,
                                             MenuItem::Handler handler, float scaleX, float scaleY,
                                             bool scalePictures) {
    // Puts a picture in the middle of an area, and scales one of the two. For a picture of 100 by
    // 40 and factors 1.5 and 2, scalePictures keeps the area at 100 by 40 and draws the picture at
    // 150 by 80; without it the area is 150 by 80 and the picture keeps its size.
    const auto framed = [&](const Ref<Node>& picture) -> Ref<Node> {
        // A missing picture stays missing, and with both factors at 1 no extra node is made.
        if (!picture || (scaleX == 1 && scaleY == 1)) return picture;
        const Size size = picture->contentSize();
        auto area = Sprite::create(scalePictures ? size : Size{size.width * scaleX, size.height * scaleY});
        if (scalePictures) picture->setScale(scaleX, scaleY);
        area->addChild(picture, area->center());
        return area;
    };
    // Four arguments select the plain overload, so this does not call itself.
    return menuItemWithSprite(framed(normal), framed(selected), framed(disabled), std::move(handler));
}

Ref<Menu> GameHelper::menuWithSprite(Ref<Node> normal, Ref<Node> selected, Ref<Node> disabled,
                                     MenuItem::Handler handler) {
    return Menu::create({menuItemWithSprite(std::move(normal), std::move(selected), std::move(disabled),
                                            std::move(handler))});
}

Ref<MenuItem> GameHelper::captionedButton(std::string_view plate, std::string_view caption,
                                          MenuItem::Handler handler) {
    // Plate and caption need a file for each ending: "anbg3" with "use_anbg3" uses anbg3.png and
    // use_anbg3.png, then anbg3_cli.png and use_anbg3_cli.png. Only the caption's name goes
    // through localize().
    const auto face = [&](std::string_view ending) {
        auto picture = Sprite::create(std::string(plate).append(ending));
        picture->addChild(Sprite::create(localize(std::string(caption).append(ending))), picture->center());
        return picture;
    };
    return menuItemWithSprite(face(".png"), face("_cli.png"), nullptr, std::move(handler));
}

void GameHelper::changeBtnStatus(const std::vector<Ref<MenuItem>>& items, bool enabled,
                                 const MenuItem* except, bool flip) {
    for (const Ref<MenuItem>& item : items) {
        if (!item) continue;
        // `except` keeps its state, or with `flip` gets the opposite one: disabling with `flip`
        // leaves it as the one enabled item. A null `except` matches nothing, since null items
        // were skipped above.
        if (item.get() != except) {
            item->setEnabled(enabled);
        } else if (flip) {
            item->setEnabled(!enabled);
        }
    }
}

void GameHelper::changeBtnStatus(const std::vector<Ref<MenuItem>>& items, bool enabled,
                                 const std::vector<Ref<MenuItem>>& others, bool flip) {
    // With no others the loop below would not run at all, so the items are set here in one plain
    // pass.
    if (others.empty()) changeBtnStatus(items, enabled);
    for (const Ref<MenuItem>& other : others) changeBtnStatus(items, enabled, other.get(), flip);
}

}  // namespace lagoon
