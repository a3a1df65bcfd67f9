#include "engine/RefPtr.h"

#include <gtest/gtest.h>

#include "engine/Node.h"

namespace {

// A node that says when it is deleted, so the handle's releases can be counted exactly.
struct Watched : eng::Node {
    explicit Watched(bool& deleted) : deleted_(deleted) {}
    ~Watched() override { deleted_ = true; }
    bool& deleted_;
};

TEST(RefPtr, RetainsWhileHeldAndReleasesOnResetAssignAndDestruction) {
    bool deleted = false;
    auto* node = new Watched(deleted);  // one reference, ours
    {
        eng::RefPtr<eng::Node> a = node;
        EXPECT_EQ(node->getReferenceCount(), 2u);
        eng::RefPtr<eng::Node> b = a;  // copy retains
        EXPECT_EQ(node->getReferenceCount(), 3u);
        eng::RefPtr<eng::Node> c = std::move(b);  // move hands over, no new reference
        EXPECT_EQ(node->getReferenceCount(), 3u);
        EXPECT_FALSE(b);
        c.reset();
        EXPECT_EQ(node->getReferenceCount(), 2u);
        a = a;  // self-assignment keeps the object
        EXPECT_EQ(node->getReferenceCount(), 2u);
    }
    EXPECT_EQ(node->getReferenceCount(), 1u);
    eng::RefPtr<eng::Node> last = node;
    node->release();  // our reference goes; the handle keeps it alive
    EXPECT_FALSE(deleted);
    last = nullptr;
    EXPECT_TRUE(deleted);
}

TEST(RefPtr, AdoptTakesOverTheReferenceOfAFreshObject) {
    bool deleted = false;
    {
        auto handle = eng::RefPtr<eng::Node>::adopt(new Watched(deleted));
        EXPECT_EQ(handle->getReferenceCount(), 1u);
    }
    EXPECT_TRUE(deleted);
}

}  // namespace
