#pragma once

#include "foundation/Prelude.h"

namespace lagoon {

/// A little play in which a fish swims up with bad news. It stays until its owner fades it out.
class ScriptedIntro : public Layer {
public:
    ScriptedIntro();

private:
    void addMessenger();
    static void callBackFish(Node& fish);
    Ref<Node> addSpeech(std::string_view textKey, float fromY, int tag);
    void callBackBlackWarn();
    void callBackBlackReason();
    void addContinueLabel();
};

}  // namespace lagoon
