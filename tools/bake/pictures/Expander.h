#pragma once

#include "bake/core/Text.h"
#include "bake/pictures/Library.h"
#include "bake/pictures/Placement.h"

namespace bake {

/// A request to draw one source inside another, from a manifest or from a <draw> element.
struct Call {
    Variables arguments;  ///< An argument that the source does not know is an error.
    Variables defaults;   ///< A default that it does not know is passed over.
    Variables inherited;  ///< The frame's variables, which go all the way down.
    Box surroundings;
    bool mayBend = false;
};

/// Copies sources into one plain SVG tree: fills in their parameters, carries out <draw>, <repeat>, <let> and
/// `if`, poses their moving parts, keeps their ids apart and brings in the shared definitions that they use.
/// Only <lettering> and <bend> are left for the renderer. One expander makes one picture.
class Expander {
public:
    Expander(const Library& library, Language language, pugi::xml_node root);

    /// Whether this variable reaches every source of a picture by itself.
    static bool isInherited(std::string_view variable);

    Scope scopeOf(Variables variables) const;

    /// Adds `source` to `parent`.
    void draw(pugi::xml_node parent, const Source& source, const Call& call);

    /// Adds the shared definitions. Throws when a reference leads nowhere.
    void finish(const Variables& inherited);

    /// Whether any lettering was written in two languages.
    bool bilingual() const { return bilingual_; }

private:
    /// The source whose elements are being copied, and what they can see.
    struct Context {
        const Source& source;
        const Call& call;
        Scope scope;
        Box box;
    };

    void copyChildren(pugi::xml_node from, pugi::xml_node to, Context& context);
    void copyNode(pugi::xml_node node, pugi::xml_node to, Context& context);
    void copyElement(pugi::xml_node element, pugi::xml_node to, Context& context);
    void declare(pugi::xml_node element, Context& context);
    void repeat(pugi::xml_node element, pugi::xml_node to, const Context& context);
    void drawNested(pugi::xml_node element, pugi::xml_node to, const Context& context);
    void addBend(pugi::xml_node element, const Context& context);
    void makeIdsPrivate(pugi::xml_node content, const std::string& owner) const;

    const Library& library_;
    Language language_;
    pugi::xml_node root_;
    int drawn_ = 0;
    int depth_ = 0;
    bool bilingual_ = false;
};

}  // namespace bake
