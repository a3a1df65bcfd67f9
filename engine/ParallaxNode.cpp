/*
 * Keeps a list of the children added with a ratio and rewrites their positions from it when the
 * node's position is set or another such child is added. The list holds plain pointers, so the
 * removal methods here drop the entries before the base class lets the children go. A position set
 * directly on a listed child lasts only until the next placement.
 */
#include "engine/ParallaxNode.h"

#include <algorithm>
#include <unordered_set>

namespace eng {

ParallaxNode* ParallaxNode::create() { return createAutoreleased<ParallaxNode>(); }

void ParallaxNode::addChild(Node* child, int z, const Vec2& ratio, const Vec2& offset) {
    if (!child || child->getParent()) {
        Node::addChild(child, z);  // logs and ignores
        return;
    }
    entries_.push_back({child, ratio, offset});
    Node::addChild(child, z);
    placeChildren();
}

void ParallaxNode::removeChild(Node* child, bool cleanup) {
    std::erase_if(entries_, [child](const Entry& e) { return e.child == child; });
    Node::removeChild(child, cleanup);
}

void ParallaxNode::removeChildren(std::span<Node* const> children, bool cleanup) {
    const std::unordered_set<const Node*> gone(children.begin(), children.end());
    std::erase_if(entries_, [&gone](const Entry& e) { return gone.contains(e.child); });
    Node::removeChildren(children, cleanup);
}

void ParallaxNode::removeAllChildrenWithCleanup(bool cleanup) {
    entries_.clear();
    Node::removeAllChildrenWithCleanup(cleanup);
}

void ParallaxNode::placeChildren() {
    const Vec2& p = getPosition();
    for (const Entry& e : entries_) {
        // With ratio 0.2 and offset 50, a node at x 100 puts the child at 50 - 80 = -30. At x 110
        // it is at -38, so it gained 2 of the 10.
        e.child->setPosition(Vec2(e.offset.x + p.x * (e.ratio.x - 1.0f), e.offset.y + p.y * (e.ratio.y - 1.0f)));
    }
}

void ParallaxNode::setPosition(const Vec2& position) {
    Node::setPosition(position);
    placeChildren();
}

}  // namespace eng
