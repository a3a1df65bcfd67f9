#pragma once

#include <vector>

#include "engine/Node.h"

namespace eng {

// Children that move slower or faster than the node itself: a child added with a ratio and
// an offset sits at offset + position x (ratio - 1) in this node's space, so moving this
// node by d moves the child on screen by d x ratio. Positions follow when the node moves
// and when the child is added. Children added without a ratio stay where they are put.
//   auto* bg = ParallaxNode::create();
//   bg->addChild(back, 0, Vec2(0.2f, 0), Vec2(width / 2, height / 2));
class ParallaxNode final : public Node {
public:
    static ParallaxNode* create();
    ParallaxNode() = default;
    ParallaxNode(const ParallaxNode&) = delete;
    ParallaxNode& operator=(const ParallaxNode&) = delete;

    using Node::addChild;
    void addChild(Node* child, int z, const Vec2& ratio, const Vec2& offset);
    void removeChild(Node* child, bool cleanup = true) override;
    void removeChildren(std::span<Node* const> children, bool cleanup = true) override;
    void removeAllChildrenWithCleanup(bool cleanup) override;

    using Node::setPosition;
    void setPosition(const Vec2& position) override;

private:
    struct Entry {
        Node* child;  // held as a child
        Vec2 ratio;
        Vec2 offset;
    };
    void placeChildren();

    std::vector<Entry> entries_;
};

}  // namespace eng
