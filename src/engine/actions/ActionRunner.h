#pragma once

#include <vector>

#include "engine/actions/Action.h"
#include "engine/core/Ref.h"

namespace engine {

struct RunningAction {
    /// None once the action has ended or was stopped.
    Node* node;
    Action action;
    int tag;
    float speed;
    double elapsed = 0;
    bool started = false;
};

/// The actions of all nodes, run in the order of their starting. Node is its public face.
class ActionRunner {
public:
    static ActionRunner& shared();

    void add(Ref<RunningAction> action) { actions_.push_back(std::move(action)); }
    /// Actions started during a step begin with the next one.
    void step(float seconds);
    /// Lets go of the ended actions, and so of whatever their call-backs own.
    void sweep();

private:
    static void advance(RunningAction& running, float seconds);

    std::vector<Ref<RunningAction>> actions_;
};

}  // namespace engine
