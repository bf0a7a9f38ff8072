#pragma once

#include <string_view>
#include <vector>

#include "foundation/Prelude.h"

namespace lagoon {

/// A label that draws itself in a second colour at a few offsets first. So the outline always has the
/// label's own text, size and opacity.
class OutlinedLabel : public Label {
public:
    using Label::Label;

    void setOutline(Color color, std::vector<Vec2> offsets);

protected:
    void draw(Renderer& renderer) override;

private:
    Color outlineColor_;
    std::vector<Vec2> offsets_;
};

}  // namespace lagoon
