#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/RefPtr.h"
#include "engine/RefVector.h"
#include "engine/Vec2.h"
#include "engine/input/EventListener.h"
#include "engine/input/KeyCode.h"

namespace eng {

class EventListenerTouchOneByOne;
class Node;
class Scene;
class Touch;

enum class TouchPhase { Began, Moved, Ended, Cancelled };

// Delivers touches and keys to the listeners. Order: fixed-priority listeners below 0
// (lowest first), then the listeners attached to nodes of the running scene, front-most
// node first (reverse draw order), then fixed-priority listeners above 0. Backends queue
// input; the Director dispatches the queue once a frame, also while it is paused. While
// input is blocked (during a scene transition) new touches and keys are dropped; touches
// already claimed still move and end.
class EventDispatcher final {
public:
    EventDispatcher();
    ~EventDispatcher();
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    // Attaches the listener to the node (same as node->addEventListener).
    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    // A listener not tied to a node; the priority must not be 0.
    void addEventListenerWithFixedPriority(EventListener* listener, int priority);
    void removeEventListener(EventListener* listener);

    // Input from a backend, in world coordinates, dispatched by dispatchQueued().
    void queueTouch(TouchPhase phase, int id, const Vec2& location);
    void queueKey(KeyCode key, bool released);
    void dispatchQueued();
    std::size_t queuedCount() const { return queue_.size(); }

    void dispatchTouch(TouchPhase phase, int id, const Vec2& location);
    void dispatchKey(KeyCode key, bool released);

    void setInputBlocked(bool blocked) { blocked_ = blocked; }
    bool isInputBlocked() const { return blocked_; }
    std::size_t activeTouchCount() const { return touches_.size(); }

    // Forgets queued input, touches in progress and fixed-priority listeners.
    void reset();

private:
    struct QueuedInput {
        bool isKey;
        TouchPhase phase;
        int id;
        Vec2 location;
        KeyCode key;
        bool released;
    };
    struct ActiveTouch {
        RefPtr<Touch> touch;
        RefVector<EventListenerTouchOneByOne> claimants;
    };
    // Listeners in delivery order, by kind. Rebuilt only when the fixed listeners, the
    // running scene or any node's children or listeners changed since the last build.
    struct ListenerOrder {
        std::vector<EventListener*> touch;
        std::vector<EventListener*> keyboard;
        const Scene* scene = nullptr;
        uint64_t graphRevision = 0;
        bool valid = false;
    };
    void refreshOrder();
    // A held copy of the order, so callbacks may add and remove listeners meanwhile.
    static RefVector<EventListener> held(const std::vector<EventListener*>& order);
    void touchBegan(int id, const Vec2& location);
    void touchFollowUp(TouchPhase phase, int id, const Vec2& location);

    RefVector<EventListener> fixed_;
    ListenerOrder order_;
    std::map<int, ActiveTouch> touches_;
    std::vector<QueuedInput> queue_;
    bool blocked_ = false;
};

}  // namespace eng
