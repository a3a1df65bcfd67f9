#pragma once

namespace eng {

class Node;

// What a listener is told besides the touch or key: the node it is attached to, and a
// way to keep the event from the listeners behind it.
class Event final {
public:
    explicit Event(Node* currentTarget) : currentTarget_(currentTarget) {}
    Node* getCurrentTarget() const { return currentTarget_; }
    void stopPropagation() { stopped_ = true; }
    bool isStopped() const { return stopped_; }

private:
    Node* currentTarget_;
    bool stopped_ = false;
};

}  // namespace eng
