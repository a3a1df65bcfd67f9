/*
 * Limits the drawing of a subtree to a rectangle taken from a stencil node. The stencil is not a
 * child, so entering, leaving and cleanup are passed on to it here by hand, and visitTree() wraps
 * the visit in a pushed and popped clip.
 */
#include "engine/ClippingNode.h"

#include "engine/DrawNode.h"
#include "engine/Renderer.h"

namespace eng {

ClippingNode* ClippingNode::create() { return createAutoreleased<ClippingNode>(nullptr); }

ClippingNode* ClippingNode::create(Node* stencil) { return createAutoreleased<ClippingNode>(stencil); }

ClippingNode::~ClippingNode() = default;

bool ClippingNode::init(Node* stencil) {
    if (!Node::init()) return false;
    setStencil(stencil);
    return true;
}

void ClippingNode::setStencil(Node* stencil) {
    if (stencil == stencil_) return;
    // The old stencil leaves while stencil_ still refers to it; the new one enters only if this
    // node is running, so both stay in step.
    if (stencil_ && stencil_->isRunning()) stencil_->onExit();
    stencil_ = stencil;
    if (stencil_ && isRunning()) stencil_->onEnter();
}

Rect ClippingNode::clipRect() const {
    if (!stencil_) return Rect::ZERO;
    const auto* shapes = dynamic_cast<const DrawNode*>(stencil_.get());
    const Size& size = stencil_->getContentSize();
    const Rect local = shapes ? shapes->getShapesBounds() : Rect(Vec2::ZERO, size);
    return stencil_->getNodeToParentTransform().apply(local);
}

void ClippingNode::onEnter() {
    Node::onEnter();
    // The stencil runs its actions like a child, so a moving stencil moves the clip.
    if (stencil_) stencil_->onEnter();
}

void ClippingNode::onExit() {
    if (stencil_) stencil_->onExit();
    Node::onExit();
}

void ClippingNode::cleanup() {
    if (stencil_) stencil_->cleanup();
    Node::cleanup();
}

void ClippingNode::visitTree(Renderer& renderer, const AffineTransform& parentWorld, bool parentMoved) {
    if (!isVisible()) {
        Node::visitTree(renderer, parentWorld, parentMoved);
        return;
    }
    // The world transform is brought up to date first, because the clip is pushed with it.
    const bool moved = updateWorld(parentWorld, parentMoved);
    renderer.pushClip(keptWorld(), clipRect());
    visitWithKeptWorld(renderer, moved);
    renderer.popClip();
}

}  // namespace eng
