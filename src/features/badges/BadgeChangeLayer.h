#pragma once

#include "foundation/popups/GameSubLayer.h"

namespace lagoon {

class ExchangeBoard;
class ExchangeShelf;

/// The exchange, where a full set of badges buys one level of a permanent bonus. Until the first such
/// purchase, a player who could make one is led through it.
class BadgeChangeLayer : public GameSubLayer {
public:
    BadgeChangeLayer(GameSubLayerTag tag, Dictionary info, bool record);
    static Ref<BadgeChangeLayer> create(GameSubLayerTag tag, Dictionary info, bool record) {
        return make<BadgeChangeLayer>(tag, std::move(info), record);
    }

    static bool canChangeItems();

    void changeButtonClicked(int item);
    void closeButtonClicked();

private:
    void setChangeLayerDisplay();
    void showLockedText(int item);
    void displayFloatLayerByIndex(int item);
    void showMessage(std::string_view text, bool offersExchange);
    void floatChangeButtonClicked();
    void changeItemSuccess();
    void displayChangeResult(bool exchanged);
    void boardWasDismissed();

    static bool needsTutorial();
    void showTutorial();
    void showChangeFinger(ExchangeBoard& board);
    void removeTutorial();
    void onTutorialBadgeClick();

    Ref<ExchangeShelf> shelf_;
    Ref<Node> boards_;
    int chosenItem_ = 0;
};

}  // namespace lagoon
