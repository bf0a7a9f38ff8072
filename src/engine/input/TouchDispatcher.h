#pragma once

#include <map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/input/Touch.h"

namespace engine {

class Node;

/// Offers each new touch to the nodes that enabled touches, and follows it up with those that claimed it.
///
/// Lower priority is asked first; depth plays no part. Among equal priorities the node registered last is
/// asked first, and a node registers on entering the stage, before its children. That is how a pop-up
/// swallows everything at -128 while its own buttons work. A handler may remove itself or its whole dialog
/// while it is called.
class TouchDispatcher {
public:
    static TouchDispatcher& shared();

    /// The host's side; locations are world points.
    void began(int id, Vec2 location);
    void moved(int id, Vec2 location);
    void ended(int id, Vec2 location);
    void cancelled(int id);
    void cancelAll();

    /// Offers a live touch anew, as if the finger had just come down where it is now. Those who hold it
    /// are first told that it is cancelled. Nothing happens when the finger is already up.
    void cancelClaims(int id);
    void offerAgain(int id);

    /// While off, no new touch is offered to anyone.
    void setEnabled(bool enabled) { enabled_ = enabled; }

private:
    friend class Node;

    struct LiveTouch {
        Touch touch;
        std::vector<WeakRef<Node>> claimants;
    };

    void add(Node& node);
    void remove(Node& node);
    void withdrawClaims(const Node& node);
    void offer(int id);
    void tellClaimants(LiveTouch live, void (Node::*handler)(const Touch&));

    std::vector<Node*> handlers_;  // in the order of asking
    std::map<int, LiveTouch> touches_;
    bool enabled_ = true;
};

}  // namespace engine
