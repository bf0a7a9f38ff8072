#include "engine/actions/ActionRunner.h"

#include "engine/actions/Motions.h"
#include "engine/core/Sweep.h"
#include "engine/scene/Node.h"

namespace engine {

ActionRunner& ActionRunner::shared() {
    static Immortal<ActionRunner> instance;
    return *instance;
}

void ActionRunner::step(float seconds) {
    const std::size_t count = actions_.size();
    for (std::size_t i = 0; i < count; ++i) {
        RunningAction& running = *actions_[i];
        const Node* node = running.node;
        if (node && node->isOnStage() && !node->actionsPaused() && running.speed > 0)
            advance(running, seconds);
    }
}

// The node outlives whatever its call-backs do: it is on stage, so it can only go by being removed, and a
// removed node is held until the frame ends.
void ActionRunner::advance(RunningAction& running, float seconds) {
    Node& node = *running.node;
    Motion& motion = running.action.motion();
    if (!std::exchange(running.started, true)) motion.start(node);
    running.elapsed += seconds * running.speed;
    if (!hasReached(running.elapsed, motion.duration())) return motion.seek(node, running.elapsed);

    running.node = nullptr;
    std::erase_if(node.actions_, [&](const Ref<RunningAction>& action) { return action.get() == &running; });
    motion.finish(node);
}

void ActionRunner::sweep() {
    sweepList(actions_, [](const RunningAction& running) { return running.node == nullptr; });
}

}  // namespace engine
