#pragma once

#include "engine/Ref.h"

namespace eng {

class Node;

// Something that changes a node over time. Run it with Node::runAction; it is stepped
// once a frame (first on the frame after it was started) until it is done.
//
// An action instance runs on one node at a time; use clone() to run the same action on
// another node.
class Action : public Ref {
public:
    static constexpr int kInvalidTag = -1;

    // A fresh copy, not started.
    virtual Action* clone() const = 0;
    // Read by the manager after every step, so a plain flag rather than a virtual call.
    bool isDone() const { return done_; }
    // Called once before the first step; reads start values from the target.
    virtual void startWithTarget(Node* target);
    // Called when the action ends or is stopped; the action lets go of its target.
    virtual void stop();
    // Advances by dt seconds.
    virtual void step(float dt) = 0;
    // Applies progress t in 0..1.
    virtual void update(float t) = 0;

    Node* getTarget() const { return target_; }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

protected:
    Action() = default;
    // Set by the step that ends the action; an action that never ends leaves it false.
    void setDone(bool done) { done_ = done; }
    Node* target_ = nullptr;  // non-owning; the ActionManager keeps the node alive while stepping

private:
    int tag_ = kInvalidTag;
    bool done_ = false;
};

}  // namespace eng
