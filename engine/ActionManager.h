#pragma once

#include <cstddef>
#include <cstdint>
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
    // A target's actions: where they sit in entries_ (in start order; stopped ones stay
    // until the next compaction), how many still run, and whether they wait.
    struct TargetState {
        std::vector<std::size_t> slots;
        std::size_t count = 0;
        bool paused = false;
    };
    // Why the tick passes an entry by: it was stopped, or its target waits.
    enum Holds : std::uint8_t { kStopped = 1, kPaused = 2 };
    struct Entry {
        Action* action;
        Node* target;
        TargetState* state;  // valid while alive
        // The entry the tick looks at after this one: every entry in between is stopped. The
        // tick moves it past stopped entries it meets, so each is passed by once.
        std::uint32_t next;
        std::uint8_t holds;
        bool alive() const { return (holds & kStopped) == 0; }
    };
    // Marks the entry stopped and its reference due; the caller drops the target's state
    // when its count reaches 0.
    using Targets = std::unordered_map<const Node*, TargetState>;
    void kill(Entry& entry);
    // A target's state, made from a kept spare when there is one, so a new target allocates
    // nothing once warm; `paused` holds only for a new state.
    TargetState& stateFor(Node* target, bool paused);
    void forgetTarget(Targets::iterator it);
    void forgetTargetIfIdle(Targets::iterator it);
    // Outside a tick: lets go of stopped actions, and compacts once half the entries are dead.
    void settle();
    void compact();
    // Marks a target's entries waiting or not.
    void setPaused(TargetState& state, bool paused);
    void releaseStopped();

    std::vector<Entry> entries_;
    Targets targets_;
    std::vector<Targets::node_type> spareTargets_;  // forgotten targets' map entries, kept with their room
    std::vector<Action*> stopped_;  // references let go of once no tick runs
    std::vector<Action*> spareStopped_;  // an earlier round's room, kept for the next one
    std::size_t first_ = 0;  // the first entry the tick looks at; all before it are stopped
    std::size_t dead_ = 0;
    bool updating_ = false;
};

}  // namespace eng
