#pragma once

#include "engine/Ref.h"

namespace eng {

class Node;

// Base of the input listeners. A listener is either attached to a node (it answers while
// the node is on stage, in scene-graph order) or registered with a fixed priority.
class EventListener : public Ref {
public:
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    // The node the listener is attached to, or null.
    Node* getSceneGraphNode() const { return node_; }
    // Nonzero for a fixed-priority listener.
    int getFixedPriority() const { return fixedPriority_; }
    // Whether it can answer now: enabled, and on stage or registered with a priority.
    bool isAvailable() const;

    // Used by Node and EventDispatcher.
    void attachTo(Node* node) { node_ = node; }
    void setFixedPriority(int priority) { fixedPriority_ = priority; }

protected:
    EventListener() = default;

private:
    Node* node_ = nullptr;  // non-owning; the node clears it when it lets go of the listener
    int fixedPriority_ = 0;
    bool enabled_ = true;
};

}  // namespace eng
