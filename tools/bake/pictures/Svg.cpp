/*
 * Edits an SVG tree in place: sets attributes, rewrites references to ids, and hides elements by
 * moving them into <defs>, where they are not drawn but can still be referred to. Parts are looked
 * up by the id without its owner, so a drawing can be searched after its ids were qualified.
 * Functions that move elements first gather them in a vector, because moving a node while its
 * siblings are being walked would lead the walk astray.
 */
#include "bake/pictures/Svg.h"

#include <algorithm>

#include "bake/core/Problems.h"
#include "bake/core/Text.h"

namespace bake::svg {
namespace {

using Rename = std::function<std::string(const std::string&)>;

std::string withRenamedUrls(std::string text, const Rename& rename) {
    constexpr std::string_view kOpening = "url(#";
    // The search resumes at the start of the new id, behind the "url(#" just handled, so each
    // reference is renamed once.
    for (auto at = text.find(kOpening); at != text.npos; at = text.find(kOpening, at)) {
        at += kOpening.size();
        const auto length = text.find(')', at) - at;
        text.replace(at, length, rename(text.substr(at, length)));
    }
    return text;
}

bool isNamed(pugi::xml_node node, const std::vector<std::string>& ids) {
    const std::string_view id = node.attribute("id").value();
    // What follows the first colon is compared: "hat:brim" answers to "brim". Without a colon,
    // npos + 1 wraps to 0 and the whole id is taken.
    return !id.empty() && std::ranges::count(ids, id.substr(id.find(':') + 1));
}

pugi::xml_node findNamed(pugi::xml_node root, const std::vector<std::string>& ids) {
    return root.find_node([&](pugi::xml_node node) { return isNamed(node, ids); });
}

// The new <defs> takes the element's place among its siblings, so the element must have a parent.
void hideElement(pugi::xml_node element) {
    element.parent().insert_child_before("defs", element).append_move(element);
}

// A named child stays whole, a child with a named element somewhere inside is searched further,
// and anything else is hidden. With only "b" wanted, <g><b/><c/></g> keeps its group and b but
// loses c.
void hideAllBut(pugi::xml_node root, const std::vector<std::string>& ids) {
    for (const pugi::xml_node child : std::vector(root.begin(), root.end())) {
        if (isNamed(child, ids)) continue;
        findNamed(child, ids) ? hideAllBut(child, ids) : hideElement(child);
    }
}

}  // namespace

void set(pugi::xml_node element, const char* name, const std::string& value) {
    pugi::xml_attribute attribute = element.attribute(name);
    (attribute ? attribute : element.append_attribute(name)).set_value(value.c_str());
}

std::vector<double> numbersIn(std::string list) {
    std::ranges::replace(list, ',', ' ');
    std::vector<double> numbers;
    for (const std::string& word : split(list, ' ')) {
        if (word.empty()) continue;
        const auto number = parseNumber(word);
        if (!number) fail("'{}' is no number", word);
        numbers.push_back(*number);
    }
    return numbers;
}

void walk(pugi::xml_node root, const std::function<void(pugi::xml_node)>& visit) {
    visit(root);
    for (const pugi::xml_node child : root) walk(child, visit);
}

// The id attributes themselves are left alone, so the caller has to rename them by the same rule.
// Both href and xlink:href are covered, and links that do not start with # stay as they are.
void renameReferences(pugi::xml_node root, const Rename& rename) {
    walk(root, [&](pugi::xml_node node) {
        if (node.name() == std::string_view("style"))
            node.text() = withRenamedUrls(node.text().get(), rename).c_str();
        for (pugi::xml_attribute attribute : node.attributes()) {
            const std::string_view value = attribute.value();
            if (value.starts_with('#') && std::string_view(attribute.name()).ends_with("href")) {
                attribute = ('#' + rename(std::string(value.substr(1)))).c_str();
            } else if (value.find("url(#") != value.npos) {
                attribute = withRenamedUrls(std::string(value), rename).c_str();
            }
        }
    });
}

std::string qualified(std::string_view owner, std::string_view id) { return fmt::format("{}:{}", owner, id); }

bool isQualified(std::string_view id) { return id.find(':') != id.npos; }

void showOnly(pugi::xml_node root, const std::vector<std::string>& ids) {
    // The names are checked before anything moves, so a failure leaves the tree as it was.
    for (const std::string& id : ids) {
        if (!findNamed(root, {id})) fail("the drawing has no part '{}'", id);
    }
    hideAllBut(root, ids);
}

void hide(pugi::xml_node root, const std::vector<std::string>& ids) {
    std::vector<pugi::xml_node> named;
    walk(root, [&](pugi::xml_node node) {
        if (isNamed(node, ids)) named.push_back(node);
    });
    std::ranges::for_each(named, hideElement);
}

}  // namespace bake::svg
