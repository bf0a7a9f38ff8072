#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Node.h"

namespace engine {

/// A node that shows a text, and has its size as soon as it has the text.
class TextNode : public Node {
public:
    const std::string& text() const { return text_; }
    void setText(std::string_view text) {
        if (text == text_) return;
        text_ = text;
        layOut();
    }

protected:
    explicit TextNode(std::string_view text) : text_(text) {}
    virtual void layOut() = 0;

private:
    std::string text_;
};

}  // namespace engine
