#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <vector>

#include "EngineFixture.h"

using namespace eng;

namespace {

using ChildOrderTest = EngineFixture;

// What the child list must be: the children by z, equal z in the order they came (or were
// last re-ordered), as a stable sort of the arrivals gives.
struct Expected {
    struct Entry {
        Node* node;
        int z;
    };
    std::vector<Entry> arrivals;

    std::vector<Node*> order() const {
        std::vector<Entry> sorted = arrivals;
        std::stable_sort(sorted.begin(), sorted.end(), [](const Entry& l, const Entry& r) { return l.z < r.z; });
        std::vector<Node*> nodes;
        for (const Entry& e : sorted) nodes.push_back(e.node);
        return nodes;
    }
    void remove(Node* node) {
        std::erase_if(arrivals, [node](const Entry& e) { return e.node == node; });
    }
};

// Draw order of the children, from the scene walk.
class DrawnChild final : public Node {
public:
    static DrawnChild* create(std::vector<const Node*>* drawn) {
        DrawnChild* n = createAutoreleased<DrawnChild>();
        n->drawn_ = drawn;
        return n;
    }
    void draw(Renderer&, const AffineTransform&) override { drawn_->push_back(this); }

private:
    std::vector<const Node*>* drawn_ = nullptr;
};

// A child that runs a hook as it leaves the stage.
class Leaver final : public Node {
public:
    static Leaver* create() { return createAutoreleased<Leaver>(); }
    void onExit() override {
        Node::onExit();
        if (onExitHook) onExitHook();
    }
    std::function<void()> onExitHook;
};

// Inserts below the last child's z, removals in every order, re-orders and walks mixed at
// random: the children and the draw order always equal the stable sort, and the count holds.
TEST_F(ChildOrderTest, InsertsRemovalsAndReordersKeepTheStableSortOfArrivals) {
    for (unsigned seed : {1u, 2u, 3u, 4u, 5u}) {
        SCOPED_TRACE(seed);
        std::mt19937 random(seed);
        Node* parent = Node::create();
        scene->addChild(parent);
        std::vector<const Node*> drawn;
        Expected expected;
        for (int step = 0; step < 600; ++step) {
            const unsigned pick = random() % 10;
            if (pick < 5 || expected.arrivals.empty()) {
                const int z = static_cast<int>(random() % 7) - 3;
                DrawnChild* child = DrawnChild::create(&drawn);
                parent->addChild(child, z);
                expected.arrivals.push_back({child, z});
            } else if (pick < 8) {
                Node* child = expected.arrivals[random() % expected.arrivals.size()].node;
                parent->removeChild(child);
                expected.remove(child);
            } else if (pick < 9) {
                Node* child = expected.arrivals[random() % expected.arrivals.size()].node;
                const int z = static_cast<int>(random() % 7) - 3;
                child->setLocalZOrder(z);
                expected.remove(child);
                expected.arrivals.push_back({child, z});
            } else {
                drawn.clear();
                frames(1);
                const std::vector<Node*> want = expected.order();
                ASSERT_EQ(drawn, std::vector<const Node*>(want.begin(), want.end())) << "drawn at step " << step;
            }
            ASSERT_EQ(parent->getChildrenCount(), expected.arrivals.size()) << "step " << step;
        }
        EXPECT_EQ(parent->getChildren(), expected.order());
        parent->removeFromParent();
    }
}

// Children taken off one by one in any order leave, are let go, and the rest keep their order.
TEST_F(ChildOrderTest, RemovalOneByOneInAnyOrderLetsEachChildGo) {
    enum class Order { FirstToLast, LastToFirst, Shuffled };
    for (Order order : {Order::FirstToLast, Order::LastToFirst, Order::Shuffled}) {
        SCOPED_TRACE(static_cast<int>(order));
        ProbeNode::alive = 0;
        Node* parent = Node::create();
        scene->addChild(parent);
        std::vector<Node*> children;
        for (int i = 0; i < 100; ++i) {
            ProbeNode* child = ProbeNode::create();
            parent->addChild(child, i % 3);
            children.push_back(child);
        }
        frames(1);  // the fresh nodes now live only through their parent
        std::vector<Node*> remaining = parent->getChildren();
        std::vector<Node*> leaving = remaining;
        if (order == Order::LastToFirst) std::reverse(leaving.begin(), leaving.end());
        if (order == Order::Shuffled) std::shuffle(leaving.begin(), leaving.end(), std::mt19937(9));
        for (std::size_t i = 0; i < leaving.size(); ++i) {
            parent->removeChild(leaving[i]);
            std::erase(remaining, leaving[i]);
            EXPECT_EQ(ProbeNode::alive, static_cast<int>(leaving.size() - i - 1));
            if (i % 17 == 0) ASSERT_EQ(parent->getChildren(), remaining) << "after " << i + 1;
        }
        EXPECT_EQ(parent->getChildrenCount(), 0u);
        EXPECT_TRUE(parent->getChildren().empty());
        parent->removeFromParent();
    }
}

// A child that takes a sibling off while leaving, and a tag look-up amid the holes removals
// leave, find the right nodes.
TEST_F(ChildOrderTest, RemovalFromALeavingChildAndLookUpsBetweenRemovals) {
    Node* parent = Node::create();
    scene->addChild(parent);
    for (int i = 0; i < 10; ++i) parent->addChild(Node::create(), 0, i);
    Leaver* leaver = Leaver::create();
    parent->addChild(leaver, 0, 100);
    Node* sibling = parent->getChildByTag(3);
    leaver->onExitHook = [parent, sibling] { parent->removeChild(sibling); };
    parent->removeChildByTag(1);
    parent->removeChild(leaver);
    EXPECT_EQ(parent->getChildByTag(3), nullptr);
    EXPECT_EQ(parent->getChildByTag(100), nullptr);
    EXPECT_NE(parent->getChildByTag(9), nullptr);
    EXPECT_EQ(parent->getChildrenCount(), 8u);
    std::vector<int> tags;
    for (const Node* child : parent->getChildren()) tags.push_back(child->getTag());
    EXPECT_EQ(tags, (std::vector<int>{0, 2, 4, 5, 6, 7, 8, 9}));
}

}  // namespace
