#pragma once

#include <vector>

#include "battle/bars/ProCountBoard.h"

namespace lagoon {

/// The column of boards at the left edge, one for each prop in use. It keeps the props' time: its owner feeds
/// it the frames and the shots, and hears when a prop has run out.
class GameLeftLayer : public Layer, public PropCountDelegate {
public:
    GameLeftLayer();
    static Ref<GameLeftLayer> creatMainGameLeft() { return make<GameLeftLayer>(); }
    static Ref<GameLeftLayer> creatTutorialGame() { return make<GameLeftLayer>(); }

    void setDelegate(GameLeftLayerDelegate* delegate) { delegate_ = delegate; }
    void showLayer(bool show, bool animated);
    /// Holds the timers.
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }

    /// Adds a board, or sets the count of the one that the type has.
    void addBoardWithNumber(int count, PropType type, bool isCard);
    /// Adds a board, or adds to the count of the one that the type has.
    void addImmediateFightBoardWithNumber(int count, PropType type);
    /// None when the type has no board.
    Ref<ProCountBoard> boardOf(PropType type) const;
    void enableBoard(PropType type);
    void enableAllBoard(bool show);

    /// To be called every frame.
    void updateBoard(float seconds);
    /// Takes the bullets of a volley off the board of the prop that supplied them.
    void updateNumberWithType(PropType type, int shots);

    void removeNumberBoardWthType(PropType type);
    void removeAllNumberBoard();
    /// Counts a board down once more and removes it, without a word to the delegate.
    void rmovecallFuncN(const Ref<ProCountBoard>& board);
    /// Closes the gaps in the column.
    void updateBoardPosition();
    void BoardSpriteDidRemove() override { updateBoardPosition(); }

private:
    void tick();
    void removeBoard(Ref<ProCountBoard> board);
    void updatePropAbility();

    GameLeftLayerDelegate* delegate_ = nullptr;
    std::vector<Ref<ProCountBoard>> boards_;  // from the top
    float sinceTick_ = 0;
    bool paused_ = false;
};

}  // namespace lagoon
