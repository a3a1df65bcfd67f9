#include "engine/ActionManager.h"

#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/ReleaseBatch.h"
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
    TargetState& state = stateFor(target, paused);
    ++state.count;
    state.slots.push_back(entries_.size());
    const auto index = static_cast<std::uint32_t>(entries_.size());
    entries_.push_back({action, target, &state, index + 1, state.paused ? std::uint8_t{kPaused} : std::uint8_t{0}});
    action->startWithTarget(target);
}

// Targets come and go every frame (each hit starts actions on new nodes): their map entries
// and slot lists are kept and reused rather than allocated and freed each time.
namespace {
constexpr std::size_t kKeptSpareTargets = 256;
}

ActionManager::TargetState& ActionManager::stateFor(Node* target, bool paused) {
    if (auto it = targets_.find(target); it != targets_.end()) return it->second;
    if (spareTargets_.empty()) return targets_.try_emplace(target, TargetState{{}, 0, paused}).first->second;
    Targets::node_type spare = std::move(spareTargets_.back());
    spareTargets_.pop_back();
    spare.key() = target;
    TargetState& state = spare.mapped();
    state.slots.clear();
    state.count = 0;
    state.paused = paused;
    return targets_.insert(std::move(spare)).position->second;
}

void ActionManager::forgetTarget(Targets::iterator it) {
    if (spareTargets_.size() < kKeptSpareTargets) {
        spareTargets_.push_back(targets_.extract(it));
    } else {
        targets_.erase(it);
    }
}

void ActionManager::kill(Entry& entry) {
    entry.holds |= kStopped;
    ++dead_;
    --entry.state->count;
    entry.action->stop();
    stopped_.push_back(entry.action);
}

void ActionManager::forgetTargetIfIdle(Targets::iterator it) {
    if (it->second.count == 0) forgetTarget(it);
}

void ActionManager::removeAction(Action* action) {
    if (!action) return;
    auto it = targets_.find(action->getTarget());
    if (it == targets_.end()) return;
    for (std::size_t slot : it->second.slots) {
        Entry& e = entries_[slot];
        if (e.alive() && e.action == action) {
            kill(e);
            forgetTargetIfIdle(it);
            break;
        }
    }
    settle();
}

void ActionManager::removeAllActionsFromTarget(const Node* target) {
    auto it = targets_.find(target);
    if (it == targets_.end()) return;
    for (std::size_t slot : it->second.slots) {
        if (entries_[slot].alive()) kill(entries_[slot]);
    }
    forgetTarget(it);
    settle();
}

void ActionManager::removeActionByTag(int tag, const Node* target) {
    auto it = targets_.find(target);
    if (it == targets_.end()) return;
    for (std::size_t slot : it->second.slots) {
        Entry& e = entries_[slot];
        if (e.alive() && e.action->getTag() == tag) {
            kill(e);
            forgetTargetIfIdle(it);
            break;
        }
    }
    settle();
}

void ActionManager::removeAllActionsByTag(int tag, const Node* target) {
    auto it = targets_.find(target);
    if (it == targets_.end()) return;
    for (std::size_t slot : it->second.slots) {
        Entry& e = entries_[slot];
        if (e.alive() && e.action->getTag() == tag) kill(e);
    }
    forgetTargetIfIdle(it);
    settle();
}

void ActionManager::removeAllActions() {
    for (Entry& e : entries_) {
        if (e.alive()) kill(e);
    }
    targets_.clear();
    settle();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    auto it = targets_.find(target);
    if (it == targets_.end()) return nullptr;
    for (std::size_t slot : it->second.slots) {
        const Entry& e = entries_[slot];
        if (e.alive() && e.action->getTag() == tag) return e.action;
    }
    return nullptr;
}

std::size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    auto it = targets_.find(target);
    return it == targets_.end() ? 0 : it->second.count;
}

std::size_t ActionManager::actionCount() const { return entries_.size() - dead_; }

void ActionManager::setPaused(TargetState& state, bool paused) {
    state.paused = paused;
    for (std::size_t slot : state.slots) {
        Entry& e = entries_[slot];
        e.holds = paused ? (e.holds | kPaused) : (e.holds & ~kPaused);
    }
}

void ActionManager::pauseTarget(const Node* target) {
    auto it = targets_.find(target);
    if (it != targets_.end()) setPaused(it->second, true);
}

void ActionManager::resumeTarget(const Node* target) {
    auto it = targets_.find(target);
    if (it != targets_.end()) setPaused(it->second, false);
}

void ActionManager::settle() {
    if (updating_) return;
    if (dead_ * 2 > entries_.size()) compact();
    releaseStopped();
}

// Drops the stopped entries in one pass and renumbers the targets' slots.
void ActionManager::compact() {
    std::erase_if(entries_, [](const Entry& e) { return !e.alive(); });
    dead_ = 0;
    first_ = 0;
    for (auto& [target, state] : targets_) state.slots.clear();
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        entries_[i].next = static_cast<std::uint32_t>(i + 1);
        entries_[i].state->slots.push_back(i);
    }
}

void ActionManager::releaseStopped() {
    // A release may free nodes whose destructors stop more actions: those come in the next round.
    while (!stopped_.empty()) releaseBatch(stopped_, spareStopped_);
}

void ActionManager::update(float dt) {
    updating_ = true;
    // Entries started meanwhile sit at `count` and after: they first step on the next tick.
    const std::size_t count = entries_.size();
    constexpr std::size_t kNone = static_cast<std::size_t>(-1);
    std::size_t kept = kNone;  // the last entry looked at that the chain keeps
    for (std::size_t i = first_; i < count;) {
        Entry& e = entries_[i];
        const std::size_t next = e.next;
        if (e.holds & kStopped) {
            // From now on the chain goes round it.
            if (kept == kNone) {
                first_ = next;
            } else {
                entries_[kept].next = static_cast<std::uint32_t>(next);
            }
            i = next;
            continue;
        }
        kept = i;
        i = next;
        if (e.holds != 0) continue;  // its target waits
        Node* target = e.target;
        target->retain();  // a callback may remove the node
        e.action->step(dt);
        // The step may have started actions, so entries_ may have moved. What the entry holds
        // is read again from it rather than kept across the step.
        Entry& stepped = entries_[kept];
        if (stepped.action->isDone() && stepped.alive()) {
            kill(stepped);
            if (stepped.state->count == 0) forgetTarget(targets_.find(stepped.target));
        }
        target->release();
    }
    updating_ = false;
    settle();
}

}  // namespace eng
