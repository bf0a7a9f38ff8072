#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "foundation/Prelude.h"

namespace lagoon {

/// The queue of gift prompts: it shows one at a time, and the next on "gift_prompt_closed". The gifts have
/// been granted already, and its prompts do not count among the prompts on screen.
class AwardsLayer : public Layer {
public:
    AwardsLayer();
    ~AwardsLayer() override;

    /// The one queue, for the battle scene to add to itself.
    static const Ref<AwardsLayer>& sharedLayer();

    /// `title` may be none. A prompt that is not closable goes by itself.
    void showGiftWithArray(const Array& items, Ref<Node> title, std::string_view description, bool closable);

private:
    struct GiftPromptEntry {
        Array items;
        Ref<Node> title;
        std::string description;
        bool closable;
    };

    void gameHelperShowGift(const GiftPromptEntry& entry);
    void promptClosed();

    std::deque<GiftPromptEntry> queue_;  // The first is on screen.
};

}  // namespace lagoon
