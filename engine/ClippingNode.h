#pragma once

#include "engine/Node.h"
#include "engine/RefPtr.h"

namespace eng {

// Shows its children only inside its stencil: a node (typically a DrawNode's solid
// rectangle) that is not drawn itself; the clip is the rectangle around the stencil's shapes
// (a DrawNode) or content (any other node), in this node's space.
//   auto* stencil = DrawNode::create();
//   stencil->drawSolidRect(Vec2(0, 0), Vec2(600, 400), Color4F::WHITE);
//   auto* clip = ClippingNode::create(stencil);
class ClippingNode final : public Node {
public:
    static ClippingNode* create();
    static ClippingNode* create(Node* stencil);
    ClippingNode() = default;
    ~ClippingNode() override;
    ClippingNode(const ClippingNode&) = delete;
    ClippingNode& operator=(const ClippingNode&) = delete;
    bool init(Node* stencil);
    bool init() override { return init(nullptr); }

    void setStencil(Node* stencil);
    Node* getStencil() const { return stencil_; }
    // Kept for callers that set it; the clip is a rectangle, so any threshold gives the same.
    void setAlphaThreshold(float threshold) { alphaThreshold_ = threshold; }
    float getAlphaThreshold() const { return alphaThreshold_; }
    // The clip rectangle in this node's space (ZERO without a stencil: nothing shows).
    Rect clipRect() const;

    void onEnter() override;
    void onExit() override;
    void cleanup() override;

protected:
    void visitTree(Renderer& renderer, const AffineTransform& parentWorld, bool parentMoved) override;

private:
    RefPtr<Node> stencil_;  // not a child
    float alphaThreshold_ = 1.0f;
};

}  // namespace eng
