/*
 * Expands drawings into a single plain SVG tree under one root. draw() settles the variables and
 * the box of one source and copies its children through copyNode(), which substitutes expressions,
 * carries out the special elements and comes back to draw() for a nested <draw>. Ids are made
 * private as each drawing ends, so inner drawings are done before the one around them. finish()
 * has to run after the drawing, because it gathers the shared definitions from the references that
 * stand in the tree by then.
 */
#include "bake/pictures/Expander.h"

#include <algorithm>
#include <array>

#include "bake/pictures/Motion.h"
#include "bake/pictures/Svg.h"

namespace bake {
namespace {

using namespace std::literals;

// An argument with one of these names is accepted even where the source declares no such <param>,
// and draw() hands it on to the drawings nested inside.
constexpr std::array kInherited{"n"sv,    "i"sv,    "count"sv,  "t"sv,    "u"sv,       "item"sv,
                                "char"sv, "lang"sv, "effort"sv, "bend"sv, "pressed"sv, "disabled"sv};
// On a <draw> these belong to the group round the drawing.
constexpr std::array kGroupAttributes{"id"sv, "transform"sv, "clip-path"sv, "mask"sv, "style"sv};
// On an <svg> these describe the file; the rest are styles for its elements.
constexpr std::array kFileAttributes{"width"sv,   "height"sv, "viewBox"sv, "preserveAspectRatio"sv,
                                     "version"sv, "id"sv};
// Cannot clash with the owners that draw() makes, which are "d" and a number.
constexpr std::string_view kSharedOwner = "shared";
// Levels of draw() inside draw(). A source that draws itself would otherwise recurse without end;
// the 25th level raises the error.
constexpr int kDeepestDrawing = 24;
constexpr double kMostRepeats = 5000;

/// An error that already says in which drawing it lies.
struct LocatedError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

double numberFrom(const std::string& text) {
    const auto number = parseNumber(text);
    if (!number) fail("'{}' is no number", text);
    return *number;
}

// The three variables must be in scope, since at() throws for a missing one.
Pose poseIn(const Scope& scope) {
    return {numberFrom(scope.variables.at("t")), numberFrom(scope.variables.at("effort")),
            static_cast<int>(numberFrom(scope.variables.at("count")))};
}

// Names with a prefix belong to an editor, except for the old spelling of href.
void copyAttribute(pugi::xml_attribute attribute, pugi::xml_node to, const Scope& scope) {
    // The old spelling has to be mapped before the colon test, which would drop it. Both strings
    // are whole C strings, so name.data() ends in a null as svg::set() needs.
    const std::string_view name = attribute.name() == "xlink:href"sv ? "href" : attribute.name();
    if (name == "if" || name == "xmlns" || name.find(':') != name.npos) return;
    svg::set(to, name.data(), substitute(attribute.value(), scope));
}

// Only a <param> directly under the root counts, and one <param> may declare several names, each
// as an attribute.
bool declares(const Source& source, const std::string& name) {
    return std::ranges::any_of(source.root().children("param"),
                               [&](pugi::xml_node list) { return !list.attribute(name.c_str()).empty(); });
}

}  // namespace

Expander::Expander(const Library& library, Language language, pugi::xml_node root)
    : library_(library), language_(language), root_(root) {}

bool Expander::isInherited(std::string_view variable) { return std::ranges::count(kInherited, variable); }

// The colour lookup captures this expander, so a scope must not outlive it.
Scope Expander::scopeOf(Variables variables) const {
    return {std::move(variables), [this](const std::string& tone) { return library_.toneColors(tone); }};
}

void Expander::draw(pugi::xml_node parent, const Source& source, const Call& given) {
    if (++depth_ > kDeepestDrawing) fail("{} draws itself", source.file.filename().string());
    // Only the arguments are checked here. Defaults join them afterwards, so an unknown default
    // raises no error.
    for (const auto& [name, value] : given.arguments) {
        if (!Placement::takes(name) && !isInherited(name) && !declares(source, name)) {
            fail("{} has no parameter '{}'", source.file.filename().string(), name);
        }
    }
    Call call = given;
    // insert() leaves existing keys alone, so an argument wins over a default of the same name.
    call.arguments.insert(call.defaults.begin(), call.defaults.end());
    Variables placing;
    for (const auto& [name, value] : call.arguments) {
        // A drawing may claim one of the common names for a parameter of its own.
        if (declares(source, name)) continue;
        // Written to the call's own copy, so the value reaches this drawing and those nested in it
        // but not its siblings.
        if (isInherited(name)) call.inherited[name] = value;
        if (Placement::takes(name)) placing[name] = value;
    }

    const std::string owner = fmt::format("d{}", ++drawn_);
    const Placement placement(source.root(), placing, call.surroundings);
    Context context{source, call, scopeOf(call.inherited), placement.inside()};
    // Each drawing sees the size of its own box, not that of the drawing around it.
    context.scope.variables["w"] = formatNumber(context.box.width);
    context.scope.variables["h"] = formatNumber(context.box.height);
    pugi::xml_node content = placement.open(parent, owner).append_child("g");
    copyChildren(source.root(), content, context);
    // The root's styles come after the children because <param> and <let> fill context.scope
    // during the copy, and these styles may use their values.
    for (const pugi::xml_attribute style : source.root().attributes()) {
        if (!std::ranges::count(kFileAttributes, style.name())) copyAttribute(style, content, context.scope);
    }
    // At this point the source's own ids still read as it wrote them; the next step puts the owner
    // in front.
    placement.selectParts(content);
    makeIdsPrivate(content, owner);
    --depth_;
}

void Expander::copyChildren(pugi::xml_node from, pugi::xml_node to, Context& context) {
    for (const pugi::xml_node node : from) {
        try {
            copyNode(node, to, context);
        } catch (const LocatedError&) {
            // The innermost node has already given its place. This handler must stand first, since
            // a LocatedError is also a runtime_error.
            throw;
        } catch (const std::runtime_error& error) {
            // An unknown argument that draw() refuses is thus placed at the <draw> that gave it,
            // while an error inside the nested source keeps its place there.
            throw LocatedError(fmt::format("{}: {}", context.source.placeOf(node).text(), error.what()));
        }
    }
}

void Expander::copyNode(pugi::xml_node node, pugi::xml_node to, Context& context) {
    const std::string_view name = node.name();
    // Text and CDATA both end up as plain text, with their expressions filled in.
    if (node.type() != pugi::node_element) {
        to.append_child(pugi::node_pcdata).set_value(substitute(node.value(), context.scope).c_str());
        return;
    }
    // Tested before the element's kind, so `if` works on <param>, <let>, <repeat>, <draw> and
    // <bend> as well. On a <repeat> it is decided once, before the first round.
    const pugi::xml_attribute condition = node.attribute("if");
    if (condition && !holds(substitute(condition.value(), context.scope), context.scope)) return;

    if (name == "feDropShadow")
        fail("librsvg draws nothing through feDropShadow; see the shared filter 'drop'");
    if (name == "param" || name == "let") return declare(node, context);
    if (name == "repeat") return repeat(node, to, context);
    if (name == "draw") return drawNested(node, to, context);
    if (name == "bend") return addBend(node, context);
    // Metadata and elements with a prefix are dropped together with their children.
    if (name != "metadata" && name.find(':') == name.npos) copyElement(node, to, context);
}

void Expander::copyElement(pugi::xml_node element, pugi::xml_node to, Context& context) {
    pugi::xml_node copy = to.append_child(element.name());
    for (const pugi::xml_attribute attribute : element.attributes())
        copyAttribute(attribute, copy, context.scope);
    // Needs the attributes already copied, since it reads their evaluated values from the copy.
    applyMotion(copy, poseIn(context.scope));
    copyChildren(element, copy, context);
    // Done after the children are copied, so a '|' that comes out of an expression counts too. The
    // flag is set whichever language is being drawn.
    if (element.name() == "lettering"sv) {
        const std::string both = copy.text().get();
        bilingual_ |= both.find('|') != both.npos;
        copy.text() = std::string(trimmed(inLanguage(both, language_))).c_str();
    }
}

// A <param> takes the caller's argument if there is one and its own text otherwise; a <let>
// ignores arguments. Variables are set one by one, so a later attribute can use an earlier one.
void Expander::declare(pugi::xml_node element, Context& context) {
    const Variables& arguments = context.call.arguments;
    for (const pugi::xml_attribute variable : element.attributes()) {
        const auto given = element.name() == "param"sv ? arguments.find(variable.name()) : arguments.end();
        context.scope.variables[variable.name()] =
            given != arguments.end() ? given->second : substitute(variable.value(), context.scope);
    }
}

void Expander::repeat(pugi::xml_node element, pugi::xml_node to, const Context& context) {
    const double count = numberFrom(substitute(element.attribute("count").value(), context.scope));
    if (count > kMostRepeats) fail("{} repeats are too many", count);
    // Copied once for the whole loop: a <let> inside carries over to the next round but is gone
    // after the loop.
    Context inner = context;
    // Zero or a negative count draws nothing, and a fraction rounds up: 2.5 gives the indices 0, 1
    // and 2.
    for (int index = 0; index < count; ++index) {
        inner.scope.variables[element.attribute("as").as_string("k")] = std::to_string(index);
        copyChildren(element, to, inner);
    }
}

void Expander::drawNested(pugi::xml_node element, pugi::xml_node to, const Context& context) {
    pugi::xml_node group = to.append_child("g");
    // mayBend stays false here, so a <bend> inside a nested drawing has no effect.
    Call call{.inherited = context.call.inherited, .surroundings = context.box};
    for (const pugi::xml_attribute attribute : element.attributes()) {
        const std::string_view name = attribute.name();
        if (std::ranges::count(kGroupAttributes, name) || isMotionAttribute(name)) {
            copyAttribute(attribute, group, context.scope);
        } else if (name != "src" && name != "if") {
            // Evaluated in the caller's scope, since the nested source cannot see the caller's
            // variables.
            call.arguments[attribute.name()] = substitute(attribute.value(), context.scope);
        }
    }
    // The group moves by the caller's pose, even where the <draw> passes another `t` or `effort`
    // to the drawing.
    applyMotion(group, poseIn(context.scope));
    draw(group,
         library_.find(substitute(element.attribute("src").value(), context.scope), context.source.file),
         call);
}

void Expander::addBend(pugi::xml_node element, const Context& context) {
    const Pose pose = poseIn(context.scope);
    const double strength = pose.effort * numberFrom(context.scope.variables.at("bend"));
    // At rest, or with `bend` at 0, no element is added.
    if (!context.call.mayBend || strength == 0) return;
    // Bends are gathered directly under the root, wherever in the drawing they were written.
    pugi::xml_node bend = root_.append_child("bend");
    for (const pugi::xml_attribute attribute : element.attributes())
        copyAttribute(attribute, bend, context.scope);
    // With amount 6, effort 0.5 and bend 1 the amount becomes 3. The phase counts beats: t 0.25
    // with 2 beats and lag 0.1 gives 0.4.
    svg::set(bend, "amount", formatNumber(bend.attribute("amount").as_double() * strength));
    svg::set(
        bend, "phase",
        formatNumber(pose.time * bend.attribute("beats").as_double(1) - bend.attribute("lag").as_double()));
}

// A reference that is neither the drawing's own nor shared is left for its caller, which may have passed it
// in.
void Expander::makeIdsPrivate(pugi::xml_node content, const std::string& owner) const {
    // The ids are collected in a first pass, since a reference may stand before the element it
    // names.
    std::set<std::string> own;
    svg::walk(content, [&](pugi::xml_node node) {
        const std::string id = node.attribute("id").value();
        // A qualified id belongs to a nested drawing, whose own draw() has already renamed it.
        if (id.empty() || svg::isQualified(id)) return;
        own.insert(id);
        svg::set(node, "id", svg::qualified(owner, id));
    });
    svg::renameReferences(content, [&](const std::string& id) {
        // The drawing's own ids are tried first, so they hide shared ones of the same name.
        if (own.contains(id)) return svg::qualified(owner, id);
        return library_.definition(id) ? svg::qualified(kSharedOwner, id) : id;
    });
}

void Expander::finish(const Variables& inherited) {
    const std::string prefix = svg::qualified(kSharedOwner, "");
    std::vector<std::string> wanted;
    // Gives the new text of a reference and puts each shared id on the list once, however often it
    // is used. Two definitions that refer to each other therefore do not loop.
    const auto note = [&](const std::string& reference) {
        const std::string id = reference.substr(reference.starts_with(prefix) ? prefix.size() : 0);
        // Still qualified without the shared prefix, so it points into a drawing and needs no
        // definition.
        if (svg::isQualified(id)) return id;
        if (!library_.definition(id)) fail("nothing has the id '{}'", id);
        if (!std::ranges::count(wanted, id)) wanted.push_back(id);
        return prefix + id;
    };
    svg::renameReferences(root_, note);

    // The list grows while it is read, since one definition may use another.
    const Call call{.inherited = inherited};
    // Goes by index because note() appends to the list inside the loop, which would invalidate
    // iterators.
    for (std::size_t next = 0; next < wanted.size(); ++next) {
        // Not null, since note() lists only ids that the library knows.
        const Library::Definition& definition = *library_.definition(wanted[next]);
        pugi::xml_node holder = root_.append_child("defs");
        Context context{*definition.source, call, scopeOf(inherited)};
        copyNode(definition.node, holder, context);
        // Comes before note(), which then queues the further definitions that this one refers to.
        makeIdsPrivate(holder, std::string(kSharedOwner));
        svg::renameReferences(holder, note);
    }
}

}  // namespace bake
