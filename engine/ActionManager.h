#pragma once

#include <cstddef>
#include <unordered_map>
#include <vector>

namespace eng {

class Action;
class Node;

// Steps the running actions of all nodes once a frame, in the order they were started
// (ticked by the Director, not while it is paused). Holds a reference to each action.
// Actions started during a tick first step on the next one; an action stopped during
// a tick (also from inside another action's callback) is not stepped again.
class ActionManager final {
public:
    ActionManager() = default;
    ~ActionManager();
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeAllActionsFromTarget(const Node* target);
    void removeActionByTag(int tag, const Node* target);
    void removeAllActionsByTag(int tag, const Node* target);
    void removeAllActions();
    Action* getActionByTag(int tag, const Node* target) const;
    std::size_t getNumberOfRunningActionsInTarget(const Node* target) const;
    std::size_t actionCount() const;

    void pauseTarget(const Node* target);
    void resumeTarget(const Node* target);

    void update(float dt);

private:
    struct TargetState {
        std::size_t count = 0;
        bool paused = false;
    };
    struct Entry {
        Action* action;
        Node* target;
        TargetState* state;
        bool alive;
    };
    void kill(Entry& entry);
    void sweep();

    std::vector<Entry> entries_;
    std::unordered_map<const Node*, TargetState> targets_;
    bool updating_ = false;
    bool dirty_ = false;
};

}  // namespace eng
