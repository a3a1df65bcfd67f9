#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/ClippingNode.h"
#include "engine/headless/HeadlessRenderer.h"

using namespace eng;

namespace {

using WorldTransformTest = EngineFixture;

// Notes the world transform each draw is given.
class WorldProbe final : public Node {
public:
    static WorldProbe* create() { return createAutoreleased<WorldProbe>(); }
    void draw(Renderer&, const AffineTransform& world) override {
        drawn = world;
        ++draws;
    }
    AffineTransform drawn;
    int draws = 0;
};

// The world transform worked out anew from the scene down, in the walk's order of products.
AffineTransform freshWorld(const Node* node) {
    std::vector<const Node*> chain;
    for (const Node* n = node; n; n = n->getParent()) chain.insert(chain.begin(), n);
    AffineTransform world;
    for (const Node* n : chain) world = world * n->getNodeToParentTransform();
    return world;
}

// Nodes keep their world transform between walks: after any change of the node, of a parent
// or grandparent, of its place in the tree or of what showed, the transform a draw gets is
// bit for bit the one worked out anew.
TEST_F(WorldTransformTest, KeptTransformsFollowEveryChangeAboveAndOfTheNode) {
    struct Tree {
        Node* grand;
        ClippingNode* clip;
        Node* parent;
        Node* other;
        WorldProbe* probe;
        WorldProbe* sibling;  // a child of the probe
    };
    const std::vector<std::pair<std::string, std::function<void(Tree&)>>> changes = {
        {"nothing", [](Tree&) {}},
        {"the parent moves", [](Tree& t) { t.parent->setPosition(33, -7); }},
        {"the grandparent scales", [](Tree& t) { t.grand->setScale(1.5f); }},
        {"the clip turns", [](Tree& t) { t.clip->setRotation(30); }},
        {"the node turns and mirrors", [](Tree& t) {
             t.probe->setRotation(-45);
             t.probe->setScaleX(-1);
         }},
        {"the node's anchor and size", [](Tree& t) {
             t.probe->setContentSize(Size(40, 10));
             t.probe->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
         }},
        {"the node goes to another parent", [](Tree& t) {
             t.probe->retain();
             t.probe->removeFromParent();
             t.other->addChild(t.probe);
             t.probe->release();
         }},
        {"the node's child goes up to the parent, leaving the node a leaf", [](Tree& t) {
             t.sibling->retain();
             t.sibling->removeFromParent();
             t.parent->addChild(t.sibling);
             t.sibling->release();
             t.probe->setPosition(-2, 9);
         }},
        {"the parent moves while the node is hidden", [](Tree& t) {
             t.probe->setVisible(false);
             t.parent->setPosition(-50, 80);
         }},
        {"the parent hides while the grandparent moves", [](Tree& t) {
             t.parent->setVisible(false);
             t.grand->setPosition(400, 300);
         }},
    };
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        Tree t{};
        t.grand = Node::create();
        t.grand->setPosition(100, 50);
        t.clip = ClippingNode::create(Node::create());
        t.clip->setPosition(10, 20);
        t.parent = Node::create();
        t.parent->setPosition(5, 5);
        t.parent->setScale(2);
        t.other = Node::create();
        t.other->setPosition(-300, 12);
        t.probe = WorldProbe::create();
        t.probe->setPosition(7, 3);
        t.sibling = WorldProbe::create();
        t.sibling->setPosition(1, 2);
        scene->addChild(t.grand);
        t.grand->addChild(t.clip);
        t.clip->addChild(t.parent);
        t.grand->addChild(t.other);
        t.parent->addChild(t.probe);
        t.probe->addChild(t.sibling);
        // After each frame, every probe drawn in it was drawn where it is now.
        int drawn[2] = {0, 0};
        auto frame = [&](const char* when) {
            SCOPED_TRACE(when);
            frames(1);
            const WorldProbe* probes[2] = {t.probe, t.sibling};
            for (int i = 0; i < 2; ++i) {
                if (probes[i]->draws == drawn[i]) continue;  // hidden this frame
                drawn[i] = probes[i]->draws;
                EXPECT_EQ(probes[i]->drawn, freshWorld(probes[i]));
            }
        };
        frame("first");
        change(t);
        frame("changed");
        // What was hidden shows again, then one more change above it.
        t.probe->setVisible(true);
        t.parent->setVisible(true);
        frame("shown");
        t.grand->setPosition(t.grand->getPosition() + Vec2(1, 1));
        frame("moved");
        const int hidden = what.find("hid") != std::string::npos ? 1 : 0;
        EXPECT_EQ(t.probe->draws, 4 - hidden);
        EXPECT_EQ(t.sibling->draws, 4 - hidden);
        scene->removeAllChildren();
    }
}

// A node walked on its own (a scene a transition shows) under another transform than last
// time is drawn under the new one.
TEST_F(WorldTransformTest, AWalkFromANewParentTransformStartsAnew) {
    WorldProbe* probe = WorldProbe::create();
    probe->setPosition(3, 4);
    Node* root = Node::create();
    root->addChild(probe);
    HeadlessRenderer renderer;
    root->visit(renderer, AffineTransform::IDENTITY);
    EXPECT_EQ(probe->drawn, AffineTransform::translation(3, 4));
    root->visit(renderer, AffineTransform::scaling(2, 2));
    EXPECT_EQ(probe->drawn, AffineTransform::scaling(2, 2) * AffineTransform::translation(3, 4));
    root->visit(renderer, AffineTransform::IDENTITY);
    EXPECT_EQ(probe->drawn, AffineTransform::translation(3, 4));
}

}  // namespace
