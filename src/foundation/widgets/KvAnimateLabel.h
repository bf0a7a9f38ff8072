#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/Prelude.h"

namespace lagoon {

/// Rolls the number on a label towards each new value, one step a frame. The label is centred on this node's
/// position and fades with it.
class KvAnimateLabel : public Node {
public:
    static constexpr int kLabelTag = 10;

    /// Starts from the number that the label shows.
    explicit KvAnimateLabel(Ref<TextNode> label);
    static Ref<KvAnimateLabel> createAnimateWithLabelAtlas(Ref<CharMapLabel> label);
    static Ref<KvAnimateLabel> createAnimateWithLabelTTF(Ref<Label> label);

    void setValue(std::string_view text);
    void setValue(int value);
    /// The value last set, which the label may not have reached yet.
    const std::string& getValue() const { return value_; }
    TextNode& label() const { return *label_; }

    /// A printf format for one integer; "%d" at first.
    void setFormatStr(std::string_view format) { format_ = format; }
    void updateDisplay();

private:
    std::int64_t caculateDeltaValue() const;
    void updateLogic();

    Ref<TextNode> label_;
    std::string value_;
    std::string format_ = "%d";
    std::int64_t shown_;
    std::int64_t target_;
    std::int64_t step_ = 0;
};

}  // namespace lagoon
