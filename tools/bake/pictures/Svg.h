#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <pugixml.hpp>

/// Small operations on an SVG tree that is being put together.
namespace bake::svg {

/// Sets an attribute, whether or not the element has it yet.
void set(pugi::xml_node element, const char* name, const std::string& value);

/// The numbers of a list such as "0 0 64, 48". Throws when it holds anything else.
std::vector<double> numbersIn(std::string list);

/// Calls `visit` with `root` and every node below it, parents first.
void walk(pugi::xml_node root, const std::function<void(pugi::xml_node)>& visit);

/// Replaces the id in each "url(#id)" and href="#id" below `root` by what `rename` makes of it.
void renameReferences(pugi::xml_node root, const std::function<std::string(const std::string&)>& rename);

/// An id made unique to its owner: "owner:id". No id that an artist writes has a colon.
std::string qualified(std::string_view owner, std::string_view id);
bool isQualified(std::string_view id);

/// Hides everything below `root` but the elements with these ids. Throws when one of them is not there.
void showOnly(pugi::xml_node root, const std::vector<std::string>& ids);

/// Hides the elements below `root` that have these ids. What is hidden can still be referred to.
void hide(pugi::xml_node root, const std::vector<std::string>& ids);

}  // namespace bake::svg
