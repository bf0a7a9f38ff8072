#pragma once

#include <string_view>

#include "engine/scene/Node.h"

namespace engine {

/// A button; it works as a direct child of a Menu. It is anchored at its centre, takes the size of its normal
/// picture and lays its pictures at its lower-left corner. Its opacity and colour multiply those of its
/// children. One without a handler still takes touches, and so does one of opacity 0.
class MenuItem : public Node {
public:
    /// May take the item.
    using Handler = Callback<MenuItem&>;

    explicit MenuItem(Handler handler = {});

    /// From the names of pictures; the pressed and the disabled one may be empty, and the normal one then
    /// stands in.
    static Ref<MenuItem> create(std::string_view normal, std::string_view selected, Handler handler);
    static Ref<MenuItem> create(std::string_view normal, std::string_view selected, std::string_view disabled,
                                Handler handler);
    /// The same from any nodes, of which the last two may be none.
    static Ref<MenuItem> createWithNodes(Ref<Node> normal, Ref<Node> selected, Ref<Node> disabled,
                                         Handler handler);

    const Ref<Node>& normalImage() const { return normal_; }
    const Ref<Node>& selectedImage() const { return selected_; }
    const Ref<Node>& disabledImage() const { return disabled_; }
    void setNormalImage(Ref<Node> image);
    void setSelectedImage(Ref<Node> image);
    void setDisabledImage(Ref<Node> image);

    void setHandler(Handler handler) { handler_ = std::move(handler); }
    bool isEnabled() const { return enabled_; }
    virtual void setEnabled(bool enabled);
    /// Whether it looks pressed. An item without a pressed picture darkens a little instead.
    bool isSelected() const { return pressed_; }
    virtual void setSelected(bool selected);
    /// Calls the handler, if the item is enabled.
    virtual void activate();

protected:
    void drawTree(Renderer& renderer) override;

private:
    void replaceImage(Ref<Node>& slot, Ref<Node> image);
    void showState();

    Handler handler_;
    Ref<Node> normal_;
    Ref<Node> selected_;
    Ref<Node> disabled_;
    bool enabled_ = true;
    bool pressed_ = false;
};

}  // namespace engine
