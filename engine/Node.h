#pragma once

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/AffineTransform.h"
#include "engine/Color3B.h"
#include "engine/Rect.h"
#include "engine/Ref.h"
#include "engine/RefVector.h"
#include "engine/Scheduler.h"
#include "engine/Size.h"
#include "engine/Vec2.h"

namespace eng {

class Action;
class EventListener;
class Renderer;

// The element of the scene graph: a transform, colour and opacity, ordered children,
// actions and timers. Created by `Node::create()` (or a subclass's `create`); a parent
// holds one reference to each child.
//
// Children are kept in z order, equal z in insertion order. A node may remove itself
// or a sibling from inside its own callbacks (touch, timer, action end): every walk
// over nodes tolerates that, and the dispatchers hold a reference to the node while
// its callback runs.
//
// Subclasses override the lifecycle hooks and chain to the base:
//   void onEnter() override { Layer::onEnter(); ...arm timers... }
class Node : public Ref {
public:
    static constexpr int kInvalidTag = -1;
    static constexpr unsigned kRepeatForever = Scheduler::kRepeatForever;

    static Node* create();
    Node();
    ~Node() override;
    virtual bool init();

    // --- children -------------------------------------------------------------
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int localZOrder);
    virtual void addChild(Node* child, int localZOrder, int tag);
    virtual void addChild(Node* child, int localZOrder, const std::string& name);
    Node* getChildByTag(int tag) const;
    Node* getChildByName(const std::string& name) const;
    template <class T>
    T* getChildByTag(int tag) const { return dynamic_cast<T*>(getChildByTag(tag)); }
    // In draw order (z, then insertion).
    const std::vector<Node*>& getChildren() const;
    std::size_t getChildrenCount() const { return children_.size() - holes_; }
    Node* getParent() const { return parent_; }

    // `cleanup` also stops the child's actions, timers and listeners (for good).
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeChildByName(const std::string& name, bool cleanup = true);
    // Removes the listed children in one pass (entries that are not children are skipped):
    // they leave the child list first, then each leaves the stage, as in removeAllChildren.
    virtual void removeChildren(std::span<Node* const> children, bool cleanup = true);
    virtual void removeAllChildrenWithCleanup(bool cleanup);
    void removeAllChildren() { removeAllChildrenWithCleanup(true); }
    void removeFromParentAndCleanup(bool cleanup);
    void removeFromParent() { removeFromParentAndCleanup(true); }
    // Changes a child's z at run time (it goes last among the children of that z).
    void reorderChild(Node* child, int localZOrder);
    void setLocalZOrder(int z);
    int getLocalZOrder() const { return localZOrder_; }

    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }
    void setName(const std::string& name) { name_ = name; }
    const std::string& getName() const { return name_; }

    // --- geometry (position in the parent's space, y up) ----------------------
    virtual void setPosition(const Vec2& position);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    const Vec2& getPosition() const { return position_; }
    void setPositionX(float x) { setPosition(Vec2(x, position_.y)); }
    void setPositionY(float y) { setPosition(Vec2(position_.x, y)); }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    // Normalised point of the content that sits at the position (0.5, 0.5 is the centre).
    virtual void setAnchorPoint(const Vec2& anchor);
    const Vec2& getAnchorPoint() const { return anchor_; }
    Vec2 getAnchorPointInPoints() const { return {anchor_.x * contentSize_.width, anchor_.y * contentSize_.height}; }
    virtual void setContentSize(const Size& size);
    const Size& getContentSize() const { return contentSize_; }
    // When set, the position places the bottom-left corner (scenes, layers, menus).
    void setIgnoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const { return ignoreAnchor_; }
    // A negative scale mirrors.
    virtual void setScale(float scale);
    virtual void setScaleX(float scaleX);
    virtual void setScaleY(float scaleY);
    // The uniform scale; with separate x and y scales it is the x scale.
    float getScale() const { return scaleX_; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    // Degrees, clockwise.
    virtual void setRotation(float degrees);
    float getRotation() const { return rotation_; }
    virtual void setVisible(bool visible) { visible_ = visible; }
    bool isVisible() const { return visible_; }
    // The content rectangle in the parent's space.
    Rect getBoundingBox() const;

    // --- colour and opacity -----------------------------------------------------
    // With cascading on, a node's displayed value is its own times its parent's.
    virtual void setOpacity(uint8_t opacity);
    uint8_t getOpacity() const { return opacity_; }
    uint8_t getDisplayedOpacity() const { return displayedOpacity_; }
    virtual void setColor(const Color3B& color);
    const Color3B& getColor() const { return color_; }
    const Color3B& getDisplayedColor() const { return displayedColor_; }
    void setCascadeOpacityEnabled(bool enabled);
    bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }
    void setCascadeColorEnabled(bool enabled);
    bool isCascadeColorEnabled() const { return cascadeColor_; }
    // Called when the parent's displayed value changes; subclasses that draw may override.
    virtual void updateDisplayedOpacity(uint8_t parentOpacity);
    virtual void updateDisplayedColor(const Color3B& parentColor);

    // --- space conversion --------------------------------------------------------
    const AffineTransform& getNodeToParentTransform() const {
        if (transformDirty_) workOutTransform();
        return transform_;
    }
    AffineTransform getNodeToWorldTransform() const;
    AffineTransform getWorldToNodeTransform() const;
    Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    // Relative to the anchor point instead of the bottom-left corner.
    Vec2 convertToWorldSpaceAR(const Vec2& nodePoint) const;
    Vec2 convertToNodeSpaceAR(const Vec2& worldPoint) const;

    // --- lifecycle ---------------------------------------------------------------------
    // onEnter: the node came on stage (its timers and actions resume, its listeners
    // answer); onExit: it left (they pause). A transition calls onEnter when it starts and
    // onEnterTransitionDidFinish when it ends; without one both come at once.
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    // Stops actions, timers and listeners of this node and its children for good.
    virtual void cleanup();
    bool isRunning() const { return running_; }

    // --- drawing -----------------------------------------------------------------------
    // Draws children of negative z, this node, then the other children; skipped when invisible.
    void visit(Renderer& renderer, const AffineTransform& parentWorld) { visitTree(renderer, parentWorld, true); }
    // Draws this node's own content; `world` maps node space to the screen.
    virtual void draw(Renderer& renderer, const AffineTransform& world);

    // --- actions -------------------------------------------------------------------------
    // Runs an action on this node (it starts on the next tick); returns it.
    Action* runAction(Action* action);
    void stopAction(Action* action);
    void stopAllActions();
    void stopActionByTag(int tag);
    void stopAllActionsByTag(int tag);
    Action* getActionByTag(int tag) const;
    std::size_t getNumberOfRunningActions() const;

    // --- timers ---------------------------------------------------------------------------
    // Per-frame update: calls update(dt) every frame while the node is on stage.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float dt);
    // Interval callbacks by key. The callback gets the time since its last call. Interval 0
    // means every frame; the first call comes one interval (or `delay`, when given) after
    // scheduling; `repeat` extra calls after the first (kRepeatForever by default).
    // Scheduling a key that exists re-arms it: the new interval counts from now.
    using TimerCallback = std::function<void(float)>;
    void schedule(const TimerCallback& callback, const std::string& key);
    void schedule(const TimerCallback& callback, float interval, const std::string& key);
    void schedule(const TimerCallback& callback, float interval, unsigned repeat, float delay, const std::string& key);
    void scheduleOnce(const TimerCallback& callback, float delay, const std::string& key);
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;
    // The interval a timer was last armed with; negative when it is not scheduled.
    float getScheduledInterval(const std::string& key) const;
    // Also cancels the per-frame update.
    void unscheduleAllCallbacks();
    // Member-function forms: schedule(&Spinner::turn, 0.04f); unschedule(&Spinner::turn).
    template <class T>
    void schedule(void (T::*method)(float), float interval = 0.0f, unsigned repeat = kRepeatForever, float delay = 0.0f) {
        T* self = static_cast<T*>(this);
        schedule([self, method](float dt) { (self->*method)(dt); }, interval, repeat, delay, methodKey(method));
    }
    template <class T>
    void scheduleOnce(void (T::*method)(float), float delay) {
        schedule(method, 0.0f, 0, delay);
    }
    template <class T>
    void unschedule(void (T::*method)(float)) { unschedule(methodKey(method)); }
    template <class T>
    bool isScheduled(void (T::*method)(float)) const { return isScheduled(methodKey(method)); }
    template <class T>
    float getScheduledInterval(void (T::*method)(float)) const { return getScheduledInterval(methodKey(method)); }

    // --- input (used by EventDispatcher) -------------------------------------------------------
    // Listeners attached to this node: they answer while the node is on stage, front-most
    // nodes first, and go away with the node.
    void addEventListener(EventListener* listener);
    void removeEventListener(EventListener* listener);
    const RefVector<EventListener>& getEventListeners() const;
    // Goes up whenever any node gains or loses a child or a listener, a child changes its
    // z, or a node goes away: the input dispatcher rebuilds its listener order then.
    static uint64_t graphRevision() { return graphRevision_; }

protected:
    // The walk under visit. Each node keeps its world transform from the last walk and works
    // it out again only when its own transform changed or `parentMoved` (its parent's did).
    virtual void visitTree(Renderer& renderer, const AffineTransform& parentWorld, bool parentMoved);
    // Brings the kept world transform up to date; true when it changed.
    bool updateWorld(const AffineTransform& parentWorld, bool parentMoved) {
        return (parentMoved || worldStale_) && recomputeWorld(parentWorld);
    }
    const AffineTransform& keptWorld() const { return world_; }
    // Draws the children and this node with the kept world transform.
    void visitWithKeptWorld(Renderer& renderer, bool moved);

private:
    template <class M>
    static std::string methodKey(M method) {
        unsigned char bytes[sizeof(M)];
        std::memcpy(bytes, &method, sizeof(M));
        std::string key = "method:";
        static const char* hex = "0123456789abcdef";
        for (unsigned char b : bytes) {
            key += hex[b >> 4];
            key += hex[b & 15];
        }
        return key;
    }
    void insertChild(Node* child, int localZOrder);
    bool recomputeWorld(const AffineTransform& parentWorld) {
        worldStale_ = false;
        const AffineTransform world = parentWorld * getNodeToParentTransform();
        // Compared bit for bit, so the children's kept transforms are exactly what they would be anew.
        if (std::memcmp(&world, &world_, sizeof world) == 0) return false;
        world_ = world;
        return true;
    }
    void workOutTransform() const;
    // Closes the holes removals left and restores z order, renumbering the children's slots.
    void tidyChildren() const {
        if (holes_ != 0 || childrenDirty_) closeHolesAndSort();
    }
    void closeHolesAndSort() const;
    void renumberChildrenFrom(std::size_t from) const;
    bool holdsInList(const Node* child) const;
    void markTransformDirty() {
        transformDirty_ = true;
        worldStale_ = true;
    }
    uint8_t parentDisplayedOpacity() const;
    Color3B parentDisplayedColor() const;
    void detachListeners();

    void releaseRemovedChild(Node* child, bool cleanup);
    static void graphChanged() { ++graphRevision_; }

    static inline uint64_t graphRevision_ = 0;

    // What taking a node off its parent reads and writes comes first, within 64 bytes of the
    // node's start with Ref's count: a shuffled removal of many nodes then misses the cache on
    // fewer lines of each.
    mutable std::uint32_t slot_ = 0;  // this node's index in its parent's list
    Node* parent_ = nullptr;  // non-owning; the parent clears it when it lets go
    // One reference each. A removal leaves a hole (null) in its slot, closed in one pass once
    // holes are half the list or before the next walk, so removal costs the same in any order.
    mutable std::vector<Node*> children_;
    mutable std::uint32_t holes_ = 0;
    bool running_ = false;
    mutable bool childrenDirty_ = false;  // a child's z changed: the list is re-sorted before use
    bool leavingParent_ = false;  // picked by removeChildren, not yet out of the child list
    // Made with the first listener: most nodes have none.
    std::unique_ptr<RefVector<EventListener>> listeners_;
    int localZOrder_ = 0;
    uint64_t arrival_ = 0;
    int tag_ = kInvalidTag;
    std::string name_;

    Vec2 position_;
    Vec2 anchor_;
    Size contentSize_;
    bool ignoreAnchor_ = false;
    float scaleX_ = 1.0f;
    float scaleY_ = 1.0f;
    float rotation_ = 0.0f;
    bool visible_ = true;
    mutable AffineTransform transform_;
    mutable bool transformDirty_ = true;
    // The turn and scale part of transform_ is out of date: a move alone keeps it.
    mutable bool axesDirty_ = true;
    // The world transform of the last walk, stale after a change of this node's transform, of
    // its parent, or a walk that skipped it.
    AffineTransform world_;
    bool worldStale_ = true;

    uint8_t opacity_ = 255;
    uint8_t displayedOpacity_ = 255;
    Color3B color_;
    Color3B displayedColor_;
    bool cascadeOpacity_ = false;
    bool cascadeColor_ = false;
};

}  // namespace eng
