#include "engine/ActionManager.h"

#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/actions/Action.h"

namespace eng {

ActionManager::~ActionManager() { removeAllActions(); }

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) return;
    if (action->getTarget()) {
        log("ActionManager: the action already runs on a node; run a clone instead");
        return;
    }
    action->retain();
    auto [it, inserted] = targets_.try_emplace(target);
    if (inserted) it->second.paused = paused;
    ++it->second.count;
    entries_.push_back({action, target, &it->second, true});
    action->startWithTarget(target);
}

void ActionManager::kill(Entry& entry) {
    entry.alive = false;
    dirty_ = true;
    if (--entry.state->count == 0) targets_.erase(entry.target);
    entry.action->stop();
}

void ActionManager::removeAction(Action* action) {
    if (!action) return;
    for (Entry& e : entries_) {
        if (e.alive && e.action == action) {
            kill(e);
            break;
        }
    }
    if (!updating_) sweep();
}

void ActionManager::removeAllActionsFromTarget(const Node* target) {
    if (!targets_.contains(target)) return;
    for (Entry& e : entries_) {
        if (e.alive && e.target == target) kill(e);
    }
    if (!updating_) sweep();
}

void ActionManager::removeActionByTag(int tag, const Node* target) {
    if (!targets_.contains(target)) return;
    for (Entry& e : entries_) {
        if (e.alive && e.target == target && e.action->getTag() == tag) {
            kill(e);
            break;
        }
    }
    if (!updating_) sweep();
}

void ActionManager::removeAllActionsByTag(int tag, const Node* target) {
    if (!targets_.contains(target)) return;
    for (Entry& e : entries_) {
        if (e.alive && e.target == target && e.action->getTag() == tag) kill(e);
    }
    if (!updating_) sweep();
}

void ActionManager::removeAllActions() {
    for (Entry& e : entries_) {
        if (e.alive) kill(e);
    }
    if (!updating_) sweep();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    if (!targets_.contains(target)) return nullptr;
    for (const Entry& e : entries_) {
        if (e.alive && e.target == target && e.action->getTag() == tag) return e.action;
    }
    return nullptr;
}

std::size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    auto it = targets_.find(target);
    return it == targets_.end() ? 0 : it->second.count;
}

std::size_t ActionManager::actionCount() const {
    std::size_t n = 0;
    for (const auto& t : targets_) n += t.second.count;
    return n;
}

void ActionManager::pauseTarget(const Node* target) {
    auto it = targets_.find(target);
    if (it != targets_.end()) it->second.paused = true;
}

void ActionManager::resumeTarget(const Node* target) {
    auto it = targets_.find(target);
    if (it != targets_.end()) it->second.paused = false;
}

void ActionManager::sweep() {
    if (!dirty_) return;
    std::vector<Action*> dead;
    std::erase_if(entries_, [&dead](const Entry& e) {
        if (!e.alive) dead.push_back(e.action);
        return !e.alive;
    });
    dirty_ = false;
    for (Action* a : dead) a->release();  // may free nodes whose destructors stop more actions
}

void ActionManager::update(float dt) {
    updating_ = true;
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (!entries_[i].alive || entries_[i].state->paused) continue;
        Action* action = entries_[i].action;
        Node* target = entries_[i].target;
        target->retain();  // a callback may remove the node
        action->step(dt);
        if (entries_[i].alive && action->isDone()) kill(entries_[i]);
        target->release();
    }
    updating_ = false;
    sweep();
}

}  // namespace eng
