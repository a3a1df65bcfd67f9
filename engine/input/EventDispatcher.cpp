/*
 * Collects touches and keys in a queue and later delivers them to listeners in priority order.
 * dispatchQueued sends each input to dispatchTouch or dispatchKey, which walk an order that
 * refreshOrder caches. A touch's start picks its claimants, kept by touch id in `touches_`, and
 * its later phases go to those alone. Callbacks may change listeners, nodes or touches while a
 * delivery runs, so the loops that call them work on copies that hold references.
 */
#include "engine/input/EventDispatcher.h"

#include <algorithm>

#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/input/Event.h"
#include "engine/input/EventListenerKeyboard.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/Touch.h"

namespace eng {

namespace {

// Listeners under `node` in draw order (children below 0, the node, the rest), by kind.
void collectInDrawOrder(const Node* node, std::vector<EventListener*>& touch, std::vector<EventListener*>& keyboard) {
    const std::vector<Node*>& children = node->getChildren();
    std::size_t i = 0;
    // Relies on the children being sorted by z order: the loop ends at the first child that is not
    // below 0, and the last loop goes on from the same index.
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) collectInDrawOrder(children[i], touch, keyboard);
    for (EventListener* l : node->getEventListeners()) {
        if (dynamic_cast<EventListenerTouchOneByOne*>(l)) touch.push_back(l);
        else if (dynamic_cast<EventListenerKeyboard*>(l)) keyboard.push_back(l);
    }
    for (; i < children.size(); ++i) collectInDrawOrder(children[i], touch, keyboard);
}

// Fixed listeners below 0 (lowest first), the scene graph front-most first, then those above 0.
void arrange(std::vector<EventListener*>& fixed, const std::vector<EventListener*>& sceneGraph,
             std::vector<EventListener*>& out) {
    // Stable, so listeners of equal priority keep the order in which they were added.
    std::stable_sort(fixed.begin(), fixed.end(),
                     [](const EventListener* a, const EventListener* b) { return a->getFixedPriority() < b->getFixedPriority(); });
    auto firstPositive = std::find_if(fixed.begin(), fixed.end(), [](const EventListener* l) { return l->getFixedPriority() > 0; });
    out.clear();
    out.reserve(sceneGraph.size() + fixed.size());
    out.insert(out.end(), fixed.begin(), firstPositive);
    // Reversed because what is drawn last lies in front. With fixed priorities 5, -1, -3 and scene
    // listeners A then B in draw order, the result is -3, -1, B, A, 5.
    out.insert(out.end(), sceneGraph.rbegin(), sceneGraph.rend());
    out.insert(out.end(), firstPositive, fixed.end());
}

// Runs one listener's callback with its node held and a fresh event; true when the
// callback stopped the event.
template <class Call>
bool deliver(EventListener* listener, Call&& call) {
    Node* node = listener->getSceneGraphNode();
    const RefPtr<Node> guard = node;  // the callback may remove the node
    Event event(node);
    call(&event);
    return event.isStopped();
}

}  // namespace

EventDispatcher::EventDispatcher() = default;

EventDispatcher::~EventDispatcher() { reset(); }

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
    if (!node) return;
    node->addEventListener(listener);
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int priority) {
    if (!listener) return;
    // Zero also marks a listener as not registered, which the next check reads, so it cannot serve
    // as a real priority.
    if (priority == 0) {
        log("EventDispatcher: fixed priority 0 is reserved for the scene graph; listener ignored");
        return;
    }
    // A registered fixed listener has its priority; one on a node has its node.
    if (listener->getSceneGraphNode() || listener->getFixedPriority() != 0) {
        log("EventDispatcher: the listener is already registered; ignored");
        return;
    }
    listener->setFixedPriority(priority);
    fixed_.pushBack(listener);
    order_.valid = false;
}

void EventDispatcher::removeEventListener(EventListener* listener) {
    if (!listener) return;
    if (Node* node = listener->getSceneGraphNode()) {
        node->removeEventListener(listener);
    } else if (fixed_.contains(listener)) {
        listener->setFixedPriority(0);  // before the list lets go, which may free the listener
        fixed_.eraseObject(listener);
        order_.valid = false;
    }
}

void EventDispatcher::refreshOrder() {
    const Scene* scene = Director::getInstance()->getRunningScene();
    // Three things make the cached order stale: a change to the fixed list, which clears `valid`,
    // another running scene, and a new graph revision. Code that changes `fixed_` must therefore
    // clear `valid` itself.
    if (order_.valid && order_.scene == scene && order_.graphRevision == Node::graphRevision()) return;
    std::vector<EventListener*> touch, keyboard;
    if (scene) collectInDrawOrder(scene, touch, keyboard);
    std::vector<EventListener*> fixedTouch, fixedKeyboard;
    for (EventListener* l : fixed_) {
        if (dynamic_cast<EventListenerTouchOneByOne*>(l)) fixedTouch.push_back(l);
        else if (dynamic_cast<EventListenerKeyboard*>(l)) fixedKeyboard.push_back(l);
    }
    arrange(fixedTouch, touch, order_.touch);
    arrange(fixedKeyboard, keyboard, order_.keyboard);
    order_.scene = scene;
    order_.graphRevision = Node::graphRevision();
    order_.valid = true;
}

// The cached order holds bare pointers and may be rebuilt or its listeners released during a
// callback. The copy keeps each listener alive and the sequence fixed until the loop over it ends.
RefVector<EventListener> EventDispatcher::held(const std::vector<EventListener*>& order) {
    RefVector<EventListener> copy;
    copy.reserve(order.size());
    for (EventListener* l : order) copy.pushBack(l);
    return copy;
}

void EventDispatcher::queueTouch(TouchPhase phase, int id, const Vec2& location) {
    queue_.push_back({false, phase, id, location, KeyCode::NONE, false});
}

void EventDispatcher::queueKey(KeyCode key, bool released) {
    queue_.push_back({true, TouchPhase::Began, 0, Vec2::ZERO, key, released});
}

void EventDispatcher::dispatchQueued() {
    std::vector<QueuedInput> batch;
    // Taking the whole queue first means that input queued by a callback waits for the next call,
    // and `queue_` can grow without disturbing the loop.
    batch.swap(queue_);
    for (const QueuedInput& in : batch) {
        if (in.isKey) {
            dispatchKey(in.key, in.released);
        } else {
            dispatchTouch(in.phase, in.id, in.location);
        }
    }
}

void EventDispatcher::dispatchTouch(TouchPhase phase, int id, const Vec2& location) {
    if (phase == TouchPhase::Began) {
        if (touches_.contains(id)) touchFollowUp(TouchPhase::Cancelled, id, location);  // a lost up
        // Blocking stops only new touches. Moves, ends and cancels still reach the claimants, so a
        // touch begun before the block can finish.
        if (!blocked_) touchBegan(id, location);
    } else {
        touchFollowUp(phase, id, location);
    }
}

void EventDispatcher::touchBegan(int id, const Vec2& location) {
    const RefPtr<Touch> touch = RefPtr<Touch>::adopt(new Touch(id, location));
    RefVector<EventListenerTouchOneByOne> claimants;
    refreshOrder();
    for (EventListener* l : held(order_.touch)) {
        // The cast is unchecked; it rests on refreshOrder putting only listeners of this kind into
        // the touch list.
        auto* listener = static_cast<EventListenerTouchOneByOne*>(l);
        if (!listener->isAvailable() || !listener->onTouchBegan) continue;
        bool claimed = false;
        const bool stopped = deliver(listener, [&](Event* e) { claimed = listener->onTouchBegan(touch, e); });
        if (claimed) {
            claimants.pushBack(listener);
            // A claim alone lets the search go on. If A claims without swallowing and B behind it
            // claims and swallows, both become claimants and a listener behind B is not asked.
            // Stopping the event ends the search too, but without a claim it does not make the
            // listener a claimant.
            if (listener->isSwallowTouches()) break;
        }
        if (stopped) break;
    }
    // An unclaimed touch is not stored, so its later phases find no entry in touchFollowUp and are
    // dropped.
    if (claimants.empty()) return;
    ActiveTouch& active = touches_[id];
    active.touch = touch;
    active.claimants = std::move(claimants);
}

void EventDispatcher::touchFollowUp(TouchPhase phase, int id, const Vec2& location) {
    auto it = touches_.find(id);
    if (it == touches_.end()) return;
    const RefPtr<Touch> touch = it->second.touch;  // the callbacks may end the touch
    touch->moveTo(location);
    // Copied because the entry may be erased on the next line, or by a callback that resets the
    // dispatcher.
    RefVector<EventListenerTouchOneByOne> claimants = it->second.claimants;
    if (phase != TouchPhase::Moved) touches_.erase(it);  // gone before the callbacks run
    for (EventListenerTouchOneByOne* listener : claimants) {
        if (!listener->isAvailable()) continue;
        const auto& callback = phase == TouchPhase::Moved   ? listener->onTouchMoved
                               : phase == TouchPhase::Ended ? listener->onTouchEnded
                                                            : listener->onTouchCancelled;
        if (!callback) continue;
        // Stopping ends the delivery of this phase only; after a move the claimants stay stored
        // and get the next phase.
        if (deliver(listener, [&](Event* e) { callback(touch, e); })) break;
    }
}

void EventDispatcher::dispatchKey(KeyCode key, bool released) {
    // Unlike touches, keys have no stored claimants, so a block drops presses and releases alike.
    if (blocked_) return;
    refreshOrder();
    for (EventListener* l : held(order_.keyboard)) {
        auto* listener = static_cast<EventListenerKeyboard*>(l);
        if (!listener->isAvailable()) continue;
        const auto& callback = released ? listener->onKeyReleased : listener->onKeyPressed;
        if (!callback) continue;
        if (deliver(listener, [&](Event* e) { callback(key, e); })) break;
    }
}

void EventDispatcher::reset() {
    queue_.clear();
    touches_.clear();
    // Back to 0 while the list still holds them, so that listeners which live on elsewhere can be
    // registered again. Active touches are dropped above without a cancel callback.
    for (EventListener* l : fixed_) l->setFixedPriority(0);
    fixed_.clear();
    order_ = ListenerOrder();
    blocked_ = false;
}

}  // namespace eng
