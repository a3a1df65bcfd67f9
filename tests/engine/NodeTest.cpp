/*
 * Pins down how nodes behave in a scene graph: child order and lookup, ownership, entry and exit,
 * transforms, cascading opacity and colour, timers and touch listeners. The tests build small
 * trees, with ProbeNode where enters, exits or live instances must be counted, and hang them under
 * the fixture's scene when they have to be on stage. A created node is first held by the
 * autorelease pool, and frames() lets that pool go, so a node needs a parent or a retain to
 * outlive the frame it was made in.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "EngineFixture.h"
#include "engine/LogCapture.h"
#include "engine/input/EventListenerTouchOneByOne.h"

using namespace eng;

namespace {

using NodeTest = EngineFixture;

// Reads the children in the order the parent keeps them, so comparing the result with a list of
// tags checks the order as well as the membership.
std::vector<int> tagsInOrder(const Node* parent) {
    std::vector<int> tags;
    for (const Node* child : parent->getChildren()) tags.push_back(child->getTag());
    return tags;
}

// The z values are 5, -1, 5 and 0 for tags 1 to 4, so sorting gives 2, 4, 1, 3, with 1 before 3
// because it was added first. Giving a child the z it already has still moves it behind its
// equals, and a new z set on the child itself re-sorts the parent's list.
TEST_F(NodeTest, ChildrenAreOrderedByZThenInsertionAndReorderable) {
    Node* root = Node::create();
    root->addChild(Node::create(), 5, 1);
    root->addChild(Node::create(), -1, 2);
    root->addChild(Node::create(), 5, 3);
    root->addChild(Node::create(), 0, 4);
    EXPECT_EQ(tagsInOrder(root), (std::vector<int>{2, 4, 1, 3}));
    root->reorderChild(root->getChildByTag(1), 5);  // goes last among z 5
    EXPECT_EQ(tagsInOrder(root), (std::vector<int>{2, 4, 3, 1}));
    root->getChildByTag(2)->setLocalZOrder(9);
    EXPECT_EQ(tagsInOrder(root), (std::vector<int>{4, 3, 1, 2}));
}

TEST_F(NodeTest, LookUpAndRemoveByTagAndName) {
    Node* root = Node::create();
    Node* a = Node::create();
    root->addChild(a, 0, 7);
    root->addChild(Node::create(), 0, std::string("named"));
    EXPECT_EQ(root->getChildByTag(7), a);
    EXPECT_EQ(root->getChildByTag<Node>(7), a);
    EXPECT_NE(root->getChildByName("named"), nullptr);
    EXPECT_EQ(root->getChildByTag(99), nullptr);
    // The pool still holds the removed node during this frame, which is why its parent can be read
    // after the removal.
    root->removeChildByTag(7);
    EXPECT_EQ(a->getParent(), nullptr);
    root->removeChildByName("named");
    EXPECT_EQ(root->getChildrenCount(), 0u);
    root->removeChildByTag(7);  // absent: nothing happens
}

TEST_F(NodeTest, PoolKeepsFreshNodesForTheFrameThenParentsKeepThem) {
    // The counter is static and shared between tests, so it is set to zero before anything is
    // counted.
    ProbeNode::alive = 0;
    ProbeNode* loose = ProbeNode::create();
    ProbeNode* kept = ProbeNode::create();
    scene->addChild(kept);
    EXPECT_EQ(loose->getReferenceCount(), 1u);  // readable within the frame without a retain
    frames(1);
    EXPECT_EQ(ProbeNode::alive, 1);
    // The pool's reference went with the frame, so the scene's was the last one: the removal frees
    // the node at once and the pointer must not be used afterwards.
    kept->removeFromParentAndCleanup(true);
    EXPECT_EQ(ProbeNode::alive, 0);
}

TEST_F(NodeTest, EntryAndExitFollowTheStage) {
    ProbeNode* parent = ProbeNode::create();
    ProbeNode* child = ProbeNode::create();
    // Having a parent is not enough to run: the child enters when its parent joins the running
    // scene, and leaves when the parent is taken off.
    parent->addChild(child);
    EXPECT_FALSE(child->isRunning());
    scene->addChild(parent);
    EXPECT_TRUE(parent->isRunning());
    EXPECT_TRUE(child->isRunning());
    EXPECT_EQ(child->enters, 1);
    parent->retain();
    // Removal without cleanup still makes the subtree exit, and adding the parent again makes the
    // same child enter a second time.
    parent->removeFromParentAndCleanup(false);
    EXPECT_FALSE(child->isRunning());
    EXPECT_EQ(child->exits, 1);
    scene->addChild(parent);
    EXPECT_EQ(child->enters, 2);
    parent->release();
}

// The middle of a 10 by 20 box is (5, 10), so with the anchor at (10, 10) the box's corner sits at
// (5, 0) in the outer node. Scaled by 2 and moved by (100, 50), that is (110, 50) in the world.
TEST_F(NodeTest, TransformsConvertBetweenNodeAndWorld) {
    Node* outer = Node::create();
    outer->setPosition(100, 50);
    outer->setScale(2.0f);
    Node* inner = Node::create();
    inner->setContentSize(Size(10, 20));
    inner->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    inner->setPosition(10, 10);
    outer->addChild(inner);
    scene->addChild(outer);
    const Vec2 world = inner->convertToWorldSpace(Vec2(0, 0));  // inner's bottom-left corner
    EXPECT_FLOAT_EQ(world.x, 100 + 2 * (10 - 5));
    EXPECT_FLOAT_EQ(world.y, 50 + 2 * (10 - 10));
    const Vec2 back = inner->convertToNodeSpace(world);
    EXPECT_NEAR(back.x, 0, 1e-4);
    EXPECT_NEAR(back.y, 0, 1e-4);
    // The AR variant measures from the anchor instead of the corner, so zero maps to the anchor
    // itself: 100 + 2 * 10 = 120.
    EXPECT_NEAR(inner->convertToWorldSpaceAR(Vec2::ZERO).x, 120, 1e-4);

    // The right edge is 5 to the right of the anchor and flips to 5 on its left, at 5 in the outer
    // node and 110 in the world.
    inner->setScaleX(-1.0f);  // mirrored: the right edge lands left of the anchor
    EXPECT_NEAR(inner->convertToWorldSpace(Vec2(10, 0)).x, 100 + 2 * (10 - 5), 1e-4);
    inner->setScaleX(1.0f);
    inner->setRotation(90);  // clockwise: +x of the node points down
    // One unit along the turned x axis becomes one unit down in the outer node and two in the
    // world, from the anchor at (120, 70) to (120, 68).
    const Vec2 tip = inner->convertToWorldSpaceAR(Vec2(1, 0));
    EXPECT_NEAR(tip.x, 120, 1e-4);
    EXPECT_NEAR(tip.y, 70 - 2, 1e-4);
}

// The node's transform is worked out in one step; it must be the product of its parts.
TEST_F(NodeTest, TransformIsTranslationRotationScaleAndAnchorInTurn) {
    struct Case {
        const char* what;
        float rotation, scaleX, scaleY;
        Vec2 anchor;
        bool ignoreAnchor;
    } cases[] = {
        {"position only", 0, 1, 1, Vec2::ZERO, false},
        {"anchor", 0, 1, 1, Vec2(0.5f, 0.25f), false},
        {"anchor ignored for the position", 0, 1, 1, Vec2(0.5f, 0.5f), true},
        {"scale", 0, 1.7f, 1.7f, Vec2(0.5f, 0.5f), false},
        {"mirrored", 0, -1, 1, Vec2(0.5f, 0), false},
        {"squashed", 0, 1.1f, 0.85f, Vec2(0.5f, 0), false},
        {"rotation", 33, 1, 1, Vec2::ZERO, false},
        {"everything", -71.5f, 0.6f, -1.3f, Vec2(0.3f, 0.9f), false},
        {"everything, anchor ignored", 90, 2, 3, Vec2(0.3f, 0.9f), true},
    };
    for (const Case& c : cases) {
        Node* n = Node::create();
        n->setContentSize(Size(37, 23));
        n->setPosition(101.3f, -7.9f);
        n->setAnchorPoint(c.anchor);
        n->setIgnoreAnchorPointForPosition(c.ignoreAnchor);
        n->setRotation(c.rotation);
        n->setScaleX(c.scaleX);
        n->setScaleY(c.scaleY);
        // The anchor is a fraction of the size: (0.5, 0.25) of 37 by 23 is (18.5, 5.75) in points.
        const Vec2 anchor = n->getAnchorPointInPoints();
        // With the anchor ignored, the position names the corner, so the point that rotation and
        // scale turn about lies one anchor further on.
        const Vec2 origin = c.ignoreAnchor ? n->getPosition() + anchor : n->getPosition();
        // The rightmost factor acts first: the anchor is brought to zero, then the node is scaled,
        // turned and put in place. Another order would scale along the turned axes or turn about
        // the corner.
        const AffineTransform expected = AffineTransform::translation(origin.x, origin.y) *
                                         AffineTransform::rotationClockwise(c.rotation) *
                                         AffineTransform::scaling(c.scaleX, c.scaleY) *
                                         AffineTransform::translation(-anchor.x, -anchor.y);
        EXPECT_EQ(n->getNodeToParentTransform(), expected) << c.what;
    }
}

// A node keeps its transform's turn and scale across moves: after each kind of change in
// turn, the kept transform is bit for bit that of a fresh node set up alike.
TEST_F(NodeTest, KeptTransformFollowsEachKindOfChangeLikeAFreshNode) {
    // The state the node should have by now, kept beside it so that a fresh node can be given the
    // same values at any step.
    struct Look {
        Vec2 position{101.3f, -7.9f};
        Size size{37, 23};
        Vec2 anchor{0.5f, 0.25f};
        bool ignoreAnchor = false;
        float rotation = 0, scaleX = 1, scaleY = 1;
    };
    auto apply = [](Node* n, const Look& l) {
        n->setPosition(l.position);
        n->setContentSize(l.size);
        n->setAnchorPoint(l.anchor);
        n->setIgnoreAnchorPointForPosition(l.ignoreAnchor);
        n->setRotation(l.rotation);
        n->setScaleX(l.scaleX);
        n->setScaleY(l.scaleY);
    };
    // Each step writes the same value to the node and to the Look in one assignment, so the two
    // can't drift apart. The steps build on each other: "moved while turned" needs the rotation of
    // 33 left by the step before, and "moved upright" needs rotation and scale to be back at their
    // neutral values.
    const std::vector<std::pair<const char*, std::function<void(Node*, Look&)>>> changes = {
        {"turned", [](Node* n, Look& l) { n->setRotation(l.rotation = 33); }},
        {"moved while turned", [](Node* n, Look& l) { n->setPosition(l.position = Vec2(-4, 250.5f)); }},
        {"scaled alike", [](Node* n, Look& l) { n->setScale(l.scaleX = l.scaleY = 1.7f); }},
        {"resized", [](Node* n, Look& l) { n->setContentSize(l.size = Size(12, 90)); }},
        {"anchor moved", [](Node* n, Look& l) { n->setAnchorPoint(l.anchor = Vec2(0.9f, 0.1f)); }},
        {"anchor ignored", [](Node* n, Look& l) { n->setIgnoreAnchorPointForPosition(l.ignoreAnchor = true); }},
        {"mirrored", [](Node* n, Look& l) { n->setScaleX(l.scaleX = -1); }},
        {"squashed", [](Node* n, Look& l) { n->setScaleY(l.scaleY = 0.85f); }},
        {"turned back", [](Node* n, Look& l) { n->setRotation(l.rotation = 0); }},
        {"scale back to one", [](Node* n, Look& l) { n->setScale(l.scaleX = l.scaleY = 1); }},
        {"moved upright", [](Node* n, Look& l) { n->setPosition(l.position = Vec2(3, 3)); }},
        {"anchor to the corner", [](Node* n, Look& l) { n->setAnchorPoint(l.anchor = Vec2::ZERO); }},
    };
    Node* kept = Node::create();
    Look look;
    apply(kept, look);
    // Computes the transform once before the first change, so that the first step already has a
    // kept result to bring up to date.
    kept->getNodeToParentTransform();
    for (const auto& [what, change] : changes) {
        change(kept, look);
        // This node has never been asked for a transform, so its result owes nothing to earlier
        // steps.
        Node* fresh = Node::create();
        apply(fresh, look);
        EXPECT_EQ(kept->getNodeToParentTransform(), fresh->getNodeToParentTransform()) << what;
    }
}

TEST_F(NodeTest, OpacityAndColourCascadeOnlyWhenAsked) {
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    parent->setOpacity(128);
    parent->setColor(Color3B(255, 0, 0));
    EXPECT_EQ(child->getDisplayedOpacity(), 255);
    EXPECT_EQ(child->getDisplayedColor(), Color3B::WHITE);
    parent->setCascadeOpacityEnabled(true);
    parent->setCascadeColorEnabled(true);
    child->setOpacity(128);
    // The two opacities multiply as fractions of 255: 128 * 128 / 255 is 64 in whole numbers.
    // White times the parent's red gives red in the same way.
    EXPECT_EQ(child->getDisplayedOpacity(), 128 * 128 / 255);
    EXPECT_EQ(child->getDisplayedColor(), Color3B(255, 0, 0));
    Node* late = Node::create();
    parent->addChild(late);  // a child added later takes the cascaded values too
    EXPECT_EQ(late->getDisplayedOpacity(), 128);
    // Turning the cascade off gives the child back its own opacity, which the parent's had scaled
    // for display but not overwritten.
    parent->setCascadeOpacityEnabled(false);
    EXPECT_EQ(child->getDisplayedOpacity(), 128);
}

TEST_F(NodeTest, RemoveWithCleanupStopsActionsAndTimers) {
    Node* n = Node::create();
    scene->addChild(n);
    int ticks = 0;
    n->schedule([&ticks](float) { ++ticks; }, "tick");
    n->retain();
    // Cleanup drops the timer for good, so putting the node back on stage does not revive it:
    // three frames pass without a tick.
    n->removeFromParentAndCleanup(true);
    scene->addChild(n);
    frames(3);
    EXPECT_EQ(ticks, 0);
    EXPECT_FALSE(n->isScheduled("tick"));
    n->release();
}

// A child that takes a sibling off in its onExit.
class SiblingRemover final : public ProbeNode {
public:
    static SiblingRemover* create() { return createAutoreleased<SiblingRemover>(); }
    // The sibling is a borrowed pointer that may be null. Taking it off here changes the parent's
    // child list while the parent is still busy removing this node.
    void onExit() override {
        ProbeNode::onExit();
        if (sibling) sibling->removeFromParent();
    }
    Node* sibling = nullptr;
};

TEST_F(NodeTest, RemoveChildrenInOnePassSkipsStrangersAndKeepsTheRestInOrder) {
    ProbeNode::alive = 0;
    Node* root = Node::create();
    scene->addChild(root);
    std::vector<ProbeNode*> kids;
    for (int i = 0; i < 6; ++i) {
        ProbeNode* kid = ProbeNode::create();
        // Even tags get z 0 and odd ones z 1, so the list reads 0, 2, 4, 1, 3, 5. Removing 2, 0
        // and 5 leaves 4, 1, 3.
        root->addChild(kid, i % 2, i);
        kids.push_back(kid);
    }
    int ticks = 0;
    kids[2]->schedule([&ticks](float) { ++ticks; }, "tick");
    Node* stranger = Node::create();
    // Keeps this child readable after its removal, when neither the parent nor, after the frames
    // below, the pool holds it.
    kids[0]->retain();
    // The list mixes in a node with another parentage, a null and a repeated child; each is passed
    // over, and the repeat must not release the child twice.
    const std::vector<Node*> doomed{kids[2], stranger, nullptr, kids[0], kids[2], kids[5]};
    root->removeChildren(doomed);
    EXPECT_EQ(tagsInOrder(root), (std::vector<int>{4, 1, 3}));
    EXPECT_EQ(kids[0]->exits, 1);
    EXPECT_EQ(kids[0]->getParent(), nullptr);
    EXPECT_FALSE(kids[0]->isRunning());
    frames(2);
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(ProbeNode::alive, 4);  // the three left and the one still held
    kids[0]->release();

    // A removed child's onExit may take off a sibling, listed or not.
    SiblingRemover* remover = SiblingRemover::create();
    root->addChild(remover, 0, 9);
    // Tag 4 is not in the list given below, yet it goes too, through the remover's onExit. With
    // the remover and tag 1 gone as well, 3 is left.
    remover->sibling = root->getChildByTag(4);
    const std::vector<Node*> second{remover, root->getChildByTag(1)};
    root->removeChildren(second);
    EXPECT_EQ(tagsInOrder(root), (std::vector<int>{3}));
}

TEST_F(NodeTest, AddingAChildTwiceIsRefusedWithALogLine) {
    LogCapture log;
    Node* child = Node::create();
    scene->addChild(child);
    // The second parent is refused and the child stays under the first, so a move needs a removal
    // before it.
    Node::create()->addChild(child);
    EXPECT_EQ(child->getParent(), scene);
    EXPECT_TRUE(log.contains("already has a parent"));
}

TEST_F(NodeTest, ListenersStayOnTheirNodeUntilRemovedCleanedUpOrFreed) {
    Node* a = Node::create();
    Node* b = Node::create();
    scene->addChild(a);
    EXPECT_TRUE(a->getEventListeners().empty());
    // The revision marks changes that the input order depends on; a cleanup with no listeners must
    // leave it alone.
    const uint64_t before = Node::graphRevision();
    a->cleanup();  // nothing to let go of: the input order stays valid
    EXPECT_EQ(Node::graphRevision(), before);

    EventListenerTouchOneByOne* tap = EventListenerTouchOneByOne::create();
    tap->retain();
    a->addEventListener(tap);
    // Adding the same listener again neither lists it twice nor takes another reference, and a
    // second node can't take it over while the first has it.
    a->addEventListener(tap);
    b->addEventListener(tap);  // still a's
    EXPECT_EQ(a->getEventListeners().size(), 1u);
    EXPECT_TRUE(b->getEventListeners().empty());
    EXPECT_EQ(tap->getSceneGraphNode(), a);
    EXPECT_EQ(tap->getReferenceCount(), 3u);  // ours, the pool's, a's

    a->removeEventListener(tap);
    EXPECT_TRUE(a->getEventListeners().empty());
    EXPECT_EQ(tap->getSceneGraphNode(), nullptr);
    // Once removed, the listener is free to go to another node.
    b->addEventListener(tap);
    EXPECT_EQ(tap->getSceneGraphNode(), b);

    b->cleanup();
    EXPECT_TRUE(b->getEventListeners().empty());
    EXPECT_EQ(tap->getSceneGraphNode(), nullptr);
    a->addEventListener(tap);
    a->removeFromParentAndCleanup(true);
    EXPECT_EQ(tap->getSceneGraphNode(), nullptr);

    Node* held = Node::create();
    held->retain();
    held->addEventListener(tap);
    frames(1);  // the pool lets go of the nodes and of its reference to the listener
    EXPECT_EQ(tap->getReferenceCount(), 2u);  // ours and held's
    // This was the node's last reference. Freeing it clears the listener's link back, which would
    // otherwise dangle, and gives up its reference, leaving ours.
    held->release();
    EXPECT_EQ(tap->getSceneGraphNode(), nullptr);
    EXPECT_EQ(tap->getReferenceCount(), 1u);
    tap->release();
}

}  // namespace
