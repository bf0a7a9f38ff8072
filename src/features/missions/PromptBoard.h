#pragma once

#include <initializer_list>
#include <string_view>

#include "foundation/Prelude.h"

namespace lagoon {

/// A small board that is as high as the lines on it, which are centred and run from the top down.
class PromptBoard : public NineSlice {
public:
    static constexpr float kMargin = 16;

    struct Line {
        Ref<Node> node;
        float gapAbove = 0;
    };

    using NineSlice::NineSlice;
    static Ref<PromptBoard> create(std::string_view picture, float width, std::initializer_list<Line> lines);

    /// A close button on the top right corner, good for one press.
    Ref<MenuItem> addCloseButton(MenuItem::Handler onClose);
};

}  // namespace lagoon
