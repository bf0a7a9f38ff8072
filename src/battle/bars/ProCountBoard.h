#pragma once

#include <string>

#include "battle/bars/GameLeftLayerDelegate.h"
#include "foundation/Prelude.h"

namespace lagoon {

/// Whoever lays prop boards out.
class PropCountDelegate {
public:
    virtual ~PropCountDelegate() = default;

    virtual void BoardSpriteDidRemove() = 0;
};

/// A running prop's icon, with the shots or the time that it has left. It is anchored at its left edge, and
/// does not count until it is enabled.
class ProCountBoard : public Node {
public:
    ProCountBoard(int count, PropType type, bool isCard);
    /// None for a negative count, or a type that cannot have a board.
    static Ref<ProCountBoard> create(int count, PropType type, bool isCard);

    PropType type() const { return type_; }
    bool isCard() const { return isCard_; }
    /// Whether it counts seconds rather than shots.
    bool isTimer() const { return isTimer(type_); }
    static bool isTimer(PropType type);
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }

    /// These three leave the display as it is.
    int getNumberLeft() const { return left_; }
    void setNumberLeft(int count) { left_ = count; }
    void numberOffset(int delta) { left_ = std::max(left_ + delta, 0); }

    /// These two ignore a negative number.
    void updateWithNumber(int count);
    void addNumber(int delta);
    /// Counts one down. False when the board has run out or is not enabled.
    bool updateNumber();
    void updateVisible(bool visible) { setVisible(visible); }

    /// Minutes and seconds, spelt for the strip of red digits.
    static std::string timeStringWithSeconds(int seconds);
    /// That strip has cells as narrow as its colon, so each digit is two of them.
    static std::string codeStringWithNumberString(std::string_view digits);
    /// Empty for a type without an icon.
    static std::string_view iconNameWithPropType(PropType type);

private:
    void creatBoardSprite();
    void addIcon();
    void refresh();

    PropType type_;
    int left_;
    bool isCard_;
    bool enabled_ = false;
    Ref<Node> plate_;
    Ref<TextNode> label_;
};

}  // namespace lagoon
