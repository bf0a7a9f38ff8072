#pragma once

#include "foundation/Prelude.h"

namespace lagoon {

/// Whether the tutorial scene is running. Its saved section is carried along as it was found.
class DataClassTutorial {
public:
    void load(const Dictionary& section) {
        tutorial_ = section ? section : Dictionary();
        inGame_ = false;
    }
    Dictionary wrapTutorialInfo() const { return tutorial_; }

    bool isInGame() const { return inGame_; }
    void gameStart() { inGame_ = true; }
    void gameEnd() { inGame_ = false; }

private:
    Dictionary tutorial_;
    bool inGame_ = false;
};

}  // namespace lagoon
