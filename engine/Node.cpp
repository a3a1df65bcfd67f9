/*
 * Implements the scene graph: child lists, transforms, displayed colour and opacity, lifecycle,
 * drawing and the link to actions, timers and listeners. Removals and z changes only mark the
 * child list, which is put in order before code that depends on the order reads it, so direct
 * loops over it must skip nulls. A drawing walk hands each parent's world transform down and
 * reworks a node's own only when something above or in it changed. Actions and timers live in the
 * Director's managers, keyed by node; entering and leaving the stage resumes and pauses them,
 * while cleanup and the destructor remove them.
 */
#include "engine/Node.h"

#include <algorithm>

#include "engine/ActionManager.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Renderer.h"
#include "engine/Scheduler.h"
#include "engine/actions/Action.h"
#include "engine/input/EventListener.h"

namespace eng {

namespace {
// One counter for all nodes, so no two insertions or reorders share a number and equal z always
// has a definite order.
uint64_t nextArrival() {
    static uint64_t counter = 0;
    return ++counter;
}
// Lies in the same key space as the named timers: unscheduleUpdate also cancels a timer that a
// caller scheduled under this key.
const std::string kUpdateKey = "update";
}  // namespace

Node* Node::create() { return createAutoreleased<Node>(); }

Node::Node() = default;

Node::~Node() {
    // Whatever is still registered for this node goes with it, so no dispatcher keeps a
    // dangling target.
    graphChanged();
    Director* director = Director::getInstance();
    director->getActionManager()->removeAllActionsFromTarget(this);
    director->getScheduler()->unscheduleAllForTarget(this);
    detachListeners();
    // A child that someone else also holds outlives this node, so its back pointer is cleared
    // before the release, which may delete it.
    for (Node* child : children_) {
        if (!child) continue;
        child->parent_ = nullptr;
        child->release();
    }
}

bool Node::init() { return true; }

// --- children -----------------------------------------------------------------------

void Node::addChild(Node* child) { addChild(child, child ? child->localZOrder_ : 0); }

// The tag is set before the insertion because onEnter may run inside it and look the child up by
// tag; the name overload does the same.
void Node::addChild(Node* child, int localZOrder, int tag) {
    if (child) child->tag_ = tag;
    addChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, const std::string& name) {
    if (child) child->name_ = name;
    addChild(child, localZOrder);
}

// The other overloads end in this one. A child must be taken off its old parent first; it is not
// moved over.
void Node::addChild(Node* child, int localZOrder) {
    if (!child) {
        log("Node::addChild: null child ignored");
        return;
    }
    if (child->parent_) {
        log("Node::addChild: the child already has a parent; ignored");
        return;
    }
    child->retain();
    insertChild(child, localZOrder);
    // The displayed values depend on the new parent, so they are worked out before onEnter runs.
    child->updateDisplayedOpacity(child->parentDisplayedOpacity());
    child->updateDisplayedColor(child->parentDisplayedColor());
    if (running_) {
        child->onEnter();
        // A child added to a node that is fully on stage has no transition to wait for.
        if (child->running_) child->onEnterTransitionDidFinish();
    }
}

// The newest child goes after every child of its z: at the end, or in its place when a child
// of a higher z is last (an effect put under the units), so the list needs no sort.
void Node::insertChild(Node* child, int localZOrder) {
    child->parent_ = this;
    // The kept world transform belongs to the former place in the graph and must be redone even if
    // the new parent stands still.
    child->worldStale_ = true;
    child->localZOrder_ = localZOrder;
    child->arrival_ = nextArrival();
    graphChanged();
    // While a re-sort is pending the list is not in z order and cannot be searched, so the child
    // is just appended and the coming sort places it by z and arrival.
    if (!childrenDirty_) {
        auto last = std::find_if(children_.rbegin(), children_.rend(), [](const Node* c) { return c != nullptr; });
        if (last != children_.rend() && (*last)->localZOrder_ > localZOrder) {
            // Holes have to go before the search, which reads the z of the entries it meets. With
            // z values 0, 0, 5 a new child of z 0 gets index 2, and the child of z 5 moves to slot
            // 3.
            tidyChildren();
            const auto at = std::upper_bound(children_.begin(), children_.end(), localZOrder,
                                             [](int z, const Node* c) { return z < c->localZOrder_; });
            const std::size_t from = static_cast<std::size_t>(at - children_.begin());
            children_.insert(at, child);
            renumberChildrenFrom(from);
            return;
        }
    }
    // The slot is the index the child is about to get, so it is read before the push. It counts
    // holes too, as slots are positions in the raw list.
    child->slot_ = static_cast<std::uint32_t>(children_.size());
    children_.push_back(child);
}

void Node::closeHolesAndSort() const {
    // Nulls are dropped before the sort, whose comparison reads both entries.
    if (holes_ > 0) {
        std::erase(children_, nullptr);
        holes_ = 0;
    }
    if (childrenDirty_) {
        std::sort(children_.begin(), children_.end(), [](const Node* l, const Node* r) {
            // std::sort does not keep equal elements in order; the arrival number does that,
            // oldest first.
            return l->localZOrder_ != r->localZOrder_ ? l->localZOrder_ < r->localZOrder_ : l->arrival_ < r->arrival_;
        });
        childrenDirty_ = false;
    }
    renumberChildrenFrom(0);
}

// Needs a list without holes from the given index on; the callers close them first.
void Node::renumberChildrenFrom(std::size_t from) const {
    for (std::size_t i = from; i < children_.size(); ++i) children_[i]->slot_ = static_cast<std::uint32_t>(i);
}

// A child being removed in bulk still points to its parent although it is out of the list, and its
// slot may by then belong to a sibling. Hence the check of both the bound and the entry itself.
bool Node::holdsInList(const Node* child) const {
    return child->slot_ < children_.size() && children_[child->slot_] == child;
}

// This is the live list, not a copy: adding or removing a child can invalidate iterators into it.
const std::vector<Node*>& Node::getChildren() const {
    tidyChildren();
    return children_;
}

Node* Node::getChildByTag(int tag) const {
    // Untagged nodes carry this value, so a search for it would return an arbitrary one of them.
    // With duplicate tags the first in the list is found.
    if (tag == kInvalidTag) return nullptr;
    for (Node* child : children_) {
        if (child && child->tag_ == tag) return child;
    }
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
    if (name.empty()) return nullptr;
    for (Node* child : children_) {
        if (child && child->name_ == name) return child;
    }
    return nullptr;
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child || child->parent_ != this || !holdsInList(child)) return;
    if (child->running_) {
        // The exit hooks and cleanup run while the child is still in the list with its parent set,
        // so they can reach both. They may also change the list, which is why the slot is used
        // only after the second check.
        child->onExitTransitionDidStart();
        child->onExit();
    }
    if (cleanup) child->cleanup();
    // onExit may have removed the child already (it can remove itself there).
    if (child->parent_ != this || !holdsInList(child)) return;
    children_[child->slot_] = nullptr;
    ++holes_;
    graphChanged();
    // Cleared before the release, which may delete the child.
    child->parent_ = nullptr;
    child->release();
    // The size counts the holes. In a list of 5 the second removal leaves it alone (4 is not above
    // 5), and the third closes it (6 is), so the cost of moving entries is spread over many
    // removals.
    if (holes_ * 2 > children_.size()) tidyChildren();
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = getChildByTag(tag)) removeChild(child, cleanup);
}

void Node::removeChildByName(const std::string& name, bool cleanup) {
    if (Node* child = getChildByName(name)) removeChild(child, cleanup);
}

void Node::removeChildren(std::span<Node* const> children, bool cleanup) {
    std::vector<Node*> taken;
    taken.reserve(children.size());
    for (Node* child : children) {
        // The flag also catches duplicates: a child listed twice is skipped the second time, so it
        // is released once.
        if (!child || child->parent_ != this || child->leavingParent_ || !holdsInList(child)) continue;
        child->leavingParent_ = true;
        taken.push_back(child);
    }
    if (taken.empty()) return;
    std::erase_if(children_, [](const Node* child) { return !child || child->leavingParent_; });
    holes_ = 0;
    renumberChildrenFrom(0);
    graphChanged();
    // The flags are cleared for the whole batch before the first hook runs, so hooks meet a
    // consistent list and no half-marked siblings. The parent's references now belong to the taken
    // list and are given up one by one.
    for (Node* child : taken) child->leavingParent_ = false;
    for (Node* child : taken) releaseRemovedChild(child, cleanup);
}

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    std::vector<Node*> old;
    // Hooks work on the new, empty list: a child that one of them adds during the removal stays,
    // and a removeChild for one of the old children does nothing.
    old.swap(children_);
    childrenDirty_ = false;
    holes_ = 0;
    graphChanged();
    for (Node* child : old) {
        if (child) releaseRemovedChild(child, cleanup);
    }
}

// The child is already out of the list; it leaves the stage and the parent's reference goes.
void Node::releaseRemovedChild(Node* child, bool cleanup) {
    if (child->running_) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    if (cleanup) child->cleanup();
    // Cleared only after the hooks, so that they can still ask for the parent.
    child->parent_ = nullptr;
    child->release();
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

void Node::reorderChild(Node* child, int localZOrder) {
    if (!child || child->parent_ != this) return;
    child->localZOrder_ = localZOrder;
    // A new arrival number moves the child to the end of its z even when the z is unchanged: of A,
    // B, C at z 0, reordering A to 0 gives B, C, A. The sort waits for the next use, so many
    // reorders cost one sort.
    child->arrival_ = nextArrival();
    childrenDirty_ = true;
    graphChanged();
}

void Node::setLocalZOrder(int z) {
    if (parent_) {
        parent_->reorderChild(this, z);
    } else {
        // Without a parent the value is just kept; addChild without a z inserts the node at it.
        localZOrder_ = z;
    }
}

// --- geometry -------------------------------------------------------------------------

void Node::setPosition(const Vec2& position) {
    position_ = position;
    markTransformDirty();
}

void Node::setAnchorPoint(const Vec2& anchor) {
    anchor_ = anchor;
    markTransformDirty();
}

void Node::setContentSize(const Size& size) {
    contentSize_ = size;
    // The anchor is a fraction of the size, so a new size shifts the content relative to the
    // position; the turn and scale part stays valid.
    markTransformDirty();
}

void Node::setIgnoreAnchorPointForPosition(bool ignore) {
    ignoreAnchor_ = ignore;
    markTransformDirty();
}

void Node::setScale(float scale) {
    scaleX_ = scaleY_ = scale;
    axesDirty_ = true;
    markTransformDirty();
}

void Node::setScaleX(float scaleX) {
    scaleX_ = scaleX;
    axesDirty_ = true;
    markTransformDirty();
}

void Node::setScaleY(float scaleY) {
    scaleY_ = scaleY;
    axesDirty_ = true;
    markTransformDirty();
}

void Node::setRotation(float degrees) {
    rotation_ = degrees;
    axesDirty_ = true;
    markTransformDirty();
}

Rect Node::getBoundingBox() const {
    return getNodeToParentTransform().apply(Rect(0, 0, contentSize_.width, contentSize_.height));
}

void Node::workOutTransform() const {
    const Vec2 anchorPts = getAnchorPointInPoints();
    // Ignoring the anchor affects placement only; turn and scale still pivot on it. For size 100 x
    // 50, a middle anchor and position (10, 10) the origin is (60, 35): unscaled, the corner lands
    // on (10, 10), and at scale 2 it goes to (-40, -15) while the centre stays put.
    const Vec2 origin = ignoreAnchor_ ? position_ + anchorPts : position_;
    // translation(origin) * rotation * scaling * translation(-anchor) multiplied out: the
    // same numbers as the three products, without their multiplications by 0 and 1. The axes
    // (turn and scale) stay from the last time while neither changed: a move pays no sin/cos.
    AffineTransform& t = transform_;
    if (axesDirty_) {
        t.a = 1.0f;
        t.b = 0.0f;
        t.c = 0.0f;
        t.d = 1.0f;
        if (rotation_ != 0.0f) {
            const AffineTransform r = AffineTransform::rotationClockwise(rotation_);
            t.a = r.a;
            t.b = r.b;
            t.c = r.c;
            t.d = r.d;
        }
        if (scaleX_ != 1.0f || scaleY_ != 1.0f) {
            // The x scale goes to a and b, the y scale to c and d: the content is scaled along its
            // own axes first and turned afterwards.
            t.a *= scaleX_;
            t.b *= scaleX_;
            t.c *= scaleY_;
            t.d *= scaleY_;
        }
        axesDirty_ = false;
    }
    if (anchorPts != Vec2::ZERO) {
        t.tx = t.a * -anchorPts.x + t.c * -anchorPts.y + origin.x;
        t.ty = t.b * -anchorPts.x + t.d * -anchorPts.y + origin.y;
    } else {
        t.tx = origin.x;
        t.ty = origin.y;
    }
    transformDirty_ = false;
}

AffineTransform Node::getNodeToWorldTransform() const {
    AffineTransform t = getNodeToParentTransform();
    // Climbs the parents instead of using the kept world transform, which may be out of date
    // between drawing walks.
    for (const Node* p = parent_; p; p = p->parent_) t = p->getNodeToParentTransform() * t;
    return t;
}

// Needs a non-zero scale on the node and its ancestors; a zero scale flattens the space and has no
// inverse.
AffineTransform Node::getWorldToNodeTransform() const { return getNodeToWorldTransform().inverse(); }

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const { return getNodeToWorldTransform().apply(nodePoint); }

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const { return getWorldToNodeTransform().apply(worldPoint); }

Vec2 Node::convertToWorldSpaceAR(const Vec2& nodePoint) const {
    // For a 100 x 50 node with a middle anchor, (0, 0) here means (50, 25) from the corner.
    return convertToWorldSpace(nodePoint + getAnchorPointInPoints());
}

Vec2 Node::convertToNodeSpaceAR(const Vec2& worldPoint) const {
    return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
}

// --- colour and opacity ----------------------------------------------------------------

uint8_t Node::parentDisplayedOpacity() const {
    // 255 leaves the child's own value unchanged in the product, which suits a missing or
    // non-cascading parent; white does the same for colour.
    return parent_ && parent_->cascadeOpacity_ ? parent_->displayedOpacity_ : 255;
}

Color3B Node::parentDisplayedColor() const {
    return parent_ && parent_->cascadeColor_ ? parent_->displayedColor_ : Color3B::WHITE;
}

void Node::setOpacity(uint8_t opacity) {
    opacity_ = opacity;
    updateDisplayedOpacity(parentDisplayedOpacity());
}

void Node::setColor(const Color3B& color) {
    color_ = color;
    updateDisplayedColor(parentDisplayedColor());
}

void Node::updateDisplayedOpacity(uint8_t parentOpacity) {
    // The product is computed as int, so it cannot overflow, and the division rounds down: 128
    // under 128 gives 16384 / 255 = 64. The node's own opacity is kept apart, so repeated updates
    // lose nothing.
    displayedOpacity_ = static_cast<uint8_t>(opacity_ * parentOpacity / 255);
    if (cascadeOpacity_) {
        for (Node* child : children_) {
            if (child) child->updateDisplayedOpacity(displayedOpacity_);
        }
    }
}

void Node::updateDisplayedColor(const Color3B& parent) {
    displayedColor_ = Color3B(static_cast<uint8_t>(color_.r * parent.r / 255), static_cast<uint8_t>(color_.g * parent.g / 255),
                              static_cast<uint8_t>(color_.b * parent.b / 255));
    if (cascadeColor_) {
        for (Node* child : children_) {
            if (child) child->updateDisplayedColor(displayedColor_);
        }
    }
}

void Node::setCascadeOpacityEnabled(bool enabled) {
    if (cascadeOpacity_ == enabled) return;
    cascadeOpacity_ = enabled;
    for (Node* child : children_) {
        // Switching off gives the children their own opacity back at once, without waiting for the
        // next change.
        if (child) child->updateDisplayedOpacity(enabled ? displayedOpacity_ : 255);
    }
}

void Node::setCascadeColorEnabled(bool enabled) {
    if (cascadeColor_ == enabled) return;
    cascadeColor_ = enabled;
    for (Node* child : children_) {
        if (child) child->updateDisplayedColor(enabled ? displayedColor_ : Color3B::WHITE);
    }
}

// --- lifecycle ---------------------------------------------------------------------------

// The walks below run over a copy of the children, each retained, because a hook may
// add or remove nodes (its own or a sibling).
namespace {
template <class F>
void forEachChildSafely(const std::vector<Node*>& children, F&& f) {
    RefVector<Node> copy;
    copy.reserve(children.size());
    for (Node* child : children) {
        if (child) copy.pushBack(child);
    }
    for (Node* child : copy) f(child);
}
}  // namespace

void Node::onEnter() {
    // Set before the children are walked: a child that a hook adds meanwhile enters through
    // addChild, and the running check below keeps it from entering twice.
    running_ = true;
    Director* director = Director::getInstance();
    director->getScheduler()->resumeTarget(this);
    director->getActionManager()->resumeTarget(this);
    Node* self = this;
    forEachChildSafely(getChildren(), [self](Node* child) {
        // The copy keeps the children alive but not in place, so each one is checked again: an
        // earlier sibling's hook may have removed it or already brought it on stage.
        if (child->parent_ == self && !child->running_) child->onEnter();
    });
}

void Node::onEnterTransitionDidFinish() {
    Node* self = this;
    forEachChildSafely(getChildren(), [self](Node* child) {
        if (child->parent_ == self && child->running_) child->onEnterTransitionDidFinish();
    });
}

void Node::onExitTransitionDidStart() {
    Node* self = this;
    forEachChildSafely(getChildren(), [self](Node* child) {
        if (child->parent_ == self && child->running_) child->onExitTransitionDidStart();
    });
}

void Node::onExit() {
    Director* director = Director::getInstance();
    // Paused, not removed: a node taken off without cleanup goes on with its timers and actions at
    // its next onEnter.
    director->getScheduler()->pauseTarget(this);
    director->getActionManager()->pauseTarget(this);
    Node* self = this;
    forEachChildSafely(getChildren(), [self](Node* child) {
        if (child->parent_ == self && child->running_) child->onExit();
    });
    // Drops last, so the node still counts as on stage while its children leave.
    running_ = false;
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAllCallbacks();
    detachListeners();
    Node* self = this;
    // Takes the raw list, since the copy leaves out the holes. Children are cleaned up whether or
    // not they are on stage.
    forEachChildSafely(children_, [self](Node* child) {
        if (child->parent_ == self) child->cleanup();
    });
}

// --- drawing -----------------------------------------------------------------------------

void Node::visitTree(Renderer& renderer, const AffineTransform& parentWorld, bool parentMoved) {
    if (!visible_) {
        worldStale_ = true;  // its parent may move before it shows again
        return;
    }
    // Most nodes are leaves: they draw without walking a child list, and as no child asks
    // whether their world transform changed, it is set without comparing it to the last one.
    if (children_.empty()) {
        if (parentMoved || worldStale_) {
            worldStale_ = false;
            world_ = parentWorld * getNodeToParentTransform();
        }
        draw(renderer, world_);
        return;
    }
    // A node moved away and back between two walks ends with the same world transform; this then
    // passes false, and children that did not change themselves keep theirs.
    visitWithKeptWorld(renderer, updateWorld(parentWorld, parentMoved));
}

void Node::visitWithKeptWorld(Renderer& renderer, bool moved) {
    tidyChildren();
    std::size_t i = 0;
    // A child's visit can take a sibling off, leaving a hole.
    // Bounds are read again after each child, which may change the list.
    for (; children_.begin() + i < children_.end(); ++i) {
        Node* child = children_[i];
        if (!child) continue;
        // Stops on the first child of z 0 or more without drawing it, and the second loop goes on
        // from that index. Children of z -1, 0, 3 come out as -1, this node, 0, 3, which relies on
        // the list being tidied above.
        if (child->localZOrder_ >= 0) break;
        child->visitTree(renderer, world_, moved);
    }
    draw(renderer, world_);
    for (; children_.begin() + i < children_.end(); ++i) {
        if (Node* child = children_[i]) child->visitTree(renderer, world_, moved);
    }
}

void Node::draw(Renderer&, const AffineTransform&) {}

// --- actions ---------------------------------------------------------------------------------

Action* Node::runAction(Action* action) {
    if (!action) {
        log("Node::runAction: null action ignored");
        return nullptr;
    }
    // The last argument starts the action paused when the node is off stage; onEnter resumes it.
    Director::getInstance()->getActionManager()->addAction(action, this, !running_);
    return action;
}

void Node::stopAction(Action* action) { Director::getInstance()->getActionManager()->removeAction(action); }

void Node::stopAllActions() { Director::getInstance()->getActionManager()->removeAllActionsFromTarget(this); }

void Node::stopActionByTag(int tag) { Director::getInstance()->getActionManager()->removeActionByTag(tag, this); }

void Node::stopAllActionsByTag(int tag) { Director::getInstance()->getActionManager()->removeAllActionsByTag(tag, this); }

Action* Node::getActionByTag(int tag) const { return Director::getInstance()->getActionManager()->getActionByTag(tag, this); }

std::size_t Node::getNumberOfRunningActions() const {
    return Director::getInstance()->getActionManager()->getNumberOfRunningActionsInTarget(this);
}

// --- timers ------------------------------------------------------------------------------------

void Node::scheduleUpdate() {
    // The callback holds a bare pointer to this node, which works because the destructor removes
    // the node's timers.
    schedule([this](float dt) { update(dt); }, 0.0f, kRepeatForever, 0.0f, kUpdateKey);
}

void Node::unscheduleUpdate() { unschedule(kUpdateKey); }

void Node::update(float) {}

void Node::schedule(const TimerCallback& callback, const std::string& key) {
    schedule(callback, 0.0f, kRepeatForever, 0.0f, key);
}

void Node::schedule(const TimerCallback& callback, float interval, const std::string& key) {
    schedule(callback, interval, kRepeatForever, 0.0f, key);
}

void Node::schedule(const TimerCallback& callback, float interval, unsigned repeat, float delay, const std::string& key) {
    // The other schedule forms end here. A timer armed off stage starts paused and waits for
    // onEnter.
    Director::getInstance()->getScheduler()->schedule(callback, this, interval, repeat, delay, !running_, key);
}

void Node::scheduleOnce(const TimerCallback& callback, float delay, const std::string& key) {
    // Zero repeats means no calls beyond the first, so with a delay of 2 the callback runs once,
    // after 2 seconds.
    schedule(callback, 0.0f, 0, delay, key);
}

void Node::unschedule(const std::string& key) { Director::getInstance()->getScheduler()->unschedule(key, this); }

bool Node::isScheduled(const std::string& key) const {
    return Director::getInstance()->getScheduler()->isScheduled(key, this);
}

float Node::getScheduledInterval(const std::string& key) const {
    return Director::getInstance()->getScheduler()->getInterval(key, this);
}

void Node::unscheduleAllCallbacks() { Director::getInstance()->getScheduler()->unscheduleAllForTarget(this); }

// --- listeners -------------------------------------------------------------------------------------

const RefVector<EventListener>& Node::getEventListeners() const {
    // A shared empty list lets callers loop without a null check on nodes that have had no
    // listener.
    static const RefVector<EventListener> none;
    return listeners_ ? *listeners_ : none;
}

void Node::addEventListener(EventListener* listener) {
    if (!listener || getEventListeners().contains(listener)) return;
    // A listener has a single node to answer for, so it must be removed from one before it is
    // added to another.
    if (listener->getSceneGraphNode()) {
        log("Node::addEventListener: the listener belongs to another node; ignored");
        return;
    }
    listener->attachTo(this);
    if (!listeners_) listeners_ = std::make_unique<RefVector<EventListener>>();
    listeners_->pushBack(listener);
    graphChanged();
}

void Node::removeEventListener(EventListener* listener) {
    if (!listener || !getEventListeners().contains(listener)) return;
    // Detached first, because erasing may drop the last reference to the listener.
    listener->attachTo(nullptr);
    listeners_->eraseObject(listener);
    graphChanged();
}

void Node::detachListeners() {
    // Runs in cleanup and again in the destructor; the second time there is nothing left, and the
    // revision stays as it is.
    if (!listeners_ || listeners_->empty()) return;
    graphChanged();
    // Others may still hold these listeners, so each one forgets the node before the list lets go
    // of it.
    for (EventListener* listener : *listeners_) listener->attachTo(nullptr);
    listeners_->clear();
}

}  // namespace eng
