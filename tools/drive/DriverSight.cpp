/*
 * Turns the node trees of the running scene and the overlay into one list in drawing order, and
 * answers from it what a script may name and press. A name is matched against captions and picture
 * names, and a match counts when it is shown with its centre on the screen. Because the list runs
 * from back to front, the last match is the one in front.
 */
#include <algorithm>

#include "drive/Driver.h"

namespace lagoon {
namespace {

// Children must be sorted by depth, since the split is a binary search. With children at depths
// -1, 0 and 3, the first goes in before the node itself and the other two after it.
void collect(const Ref<Node>& node, std::vector<Ref<Node>>& nodes) {
    const std::vector<Ref<Node>>& children = node->children();
    const auto inFront = std::ranges::lower_bound(children, 0, {}, &Node::depth);
    std::for_each(children.begin(), inFront, [&](const Ref<Node>& child) { collect(child, nodes); });
    nodes.push_back(node);
    std::for_each(inFront, children.end(), [&](const Ref<Node>& child) { collect(child, nodes); });
}

// The endings come off in this order, so shop_en.png becomes shop_en and then shop. A script can
// thus use one name for both languages. An empty picture name matches nothing.
bool namesPicture(std::string_view name, std::string_view picture) {
    const auto stemOf = [](std::string_view file) {
        for (const std::string_view ending : {".png", "_en", "_cn"}) {
            if (file.ends_with(ending)) file.remove_suffix(ending.size());
        }
        return file;
    };
    return !picture.empty() && stemOf(name) == stemOf(picture);
}

bool shows(const Node& node, std::string_view name) {
    if (const auto* text = dynamic_cast<const TextNode*>(&node)) return text->text() == name;
    if (const auto* sprite = dynamic_cast<const Sprite*>(&node))
        return namesPicture(name, sprite->pictureName());
    const auto* slice = dynamic_cast<const NineSlice*>(&node);
    return slice && namesPicture(name, slice->pictureName());
}

// The centre decides, because that is where a tap would land: a node half off the screen still
// counts while its centre is inside.
bool isInSight(const Node& node) {
    const Rect box = node.worldBoundingBox();
    return node.isShown() && box.size.width > 0 && Director::shared().visibleRect().contains(box.center());
}

// The outermost, because the states of a toggle are items too.
Ref<Node> buttonAround(Node& node) {
    Node* button = nullptr;
    for (Node* above = &node; above; above = above->parent()) {
        if (!dynamic_cast<MenuItem*>(above)) continue;
        button = above;
        if (dynamic_cast<Menu*>(above->parent())) break;
    }
    return button ? button->self() : nullptr;
}

}  // namespace

// The overlay comes last, so its nodes count as in front of the scene's. Either root may be null
// and is then skipped.
std::vector<Ref<Node>> Driver::nodes() const {
    std::vector<Ref<Node>> found;
    for (const Ref<Node>& root :
         {Ref<Node>(Director::shared().runningScene()), Director::shared().overlay()}) {
        if (root) collect(root, found);
    }
    return found;
}

// A match within a button beats a plain one, even one drawn further in front, so that a caption
// shown twice leads to the place that can be pressed. The result is null when nothing matches.
Ref<Node> Driver::find(std::string_view name) const {
    Ref<Node> foremost;
    Ref<Node> foremostButton;
    for (const Ref<Node>& node : nodes()) {
        if (!shows(*node, name) || !isInSight(*node)) continue;
        foremost = node;
        if (Ref<Node> button = buttonAround(*node)) foremostButton = std::move(button);
    }
    return foremostButton ? foremostButton : foremost;
}

std::vector<Ref<MenuItem>> Driver::buttons() const {
    std::vector<Ref<MenuItem>> items = all<MenuItem>();
    // The item's direct parent must be a menu, which drops the states inside a toggle and leaves
    // the toggle itself.
    std::erase_if(items, [](const Ref<MenuItem>& item) {
        const auto* menu = dynamic_cast<const Menu*>(item->parent());
        return !menu || !menu->isEnabled() || !menu->isTouchEnabled() || !item->isEnabled() ||
               !isInSight(*item);
    });
    return items;
}

}  // namespace lagoon
