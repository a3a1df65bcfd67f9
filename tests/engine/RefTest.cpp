#include <gtest/gtest.h>

#include <functional>

#include "engine/AutoreleasePool.h"
#include "engine/Layer.h"
#include "engine/RefVector.h"
#include "engine/Scene.h"

namespace {

// Counts live instances so tests can see when the pool or a list frees them.
class Probe final : public eng::Ref {
public:
    static inline int alive = 0;
    Probe() { ++alive; }
    ~Probe() override { --alive; }
    bool init(bool ok) { return ok; }
    static Probe* create(bool ok = true) { return eng::createAutoreleased<Probe>(ok); }
};

TEST(RefTest, PoolFreesUnheldObjectsAtDrainAndListsKeepThem) {
    eng::AutoreleasePool::instance().drain();
    Probe* loose = Probe::create();
    Probe* kept = Probe::create();
    eng::RefVector<Probe> list;
    list.pushBack(kept);
    EXPECT_EQ(Probe::alive, 2);
    EXPECT_EQ(loose->getReferenceCount(), 1u);  // readable in the same frame without retaining
    eng::AutoreleasePool::instance().drain();
    EXPECT_EQ(Probe::alive, 1);
    EXPECT_TRUE(list.eraseObject(kept));
    EXPECT_EQ(Probe::alive, 0);
}

TEST(RefTest, FailedInitDeletesAndReturnsNull) {
    EXPECT_EQ(Probe::create(false), nullptr);
    EXPECT_EQ(Probe::alive, 0);
    EXPECT_EQ(eng::AutoreleasePool::instance().size(), 0u);
}

// A layer whose initialisation takes an argument and may fail.
class ProbeLayer final : public eng::Layer {
public:
    static inline int alive = 0;
    ProbeLayer() { ++alive; }
    ~ProbeLayer() override { --alive; }
    bool init(bool ok) { return ok && eng::Layer::init(); }
};

TEST(RefTest, SceneWithHoldsTheLayerOrGivesNullLeavingNothing) {
    eng::Scene* scene = eng::sceneWith<ProbeLayer>(true);
    ASSERT_NE(scene, nullptr);
    ASSERT_EQ(scene->getChildrenCount(), 1u);
    EXPECT_NE(dynamic_cast<ProbeLayer*>(scene->getChildren()[0]), nullptr);
    EXPECT_EQ(eng::sceneWith<ProbeLayer>(false), nullptr);
    eng::AutoreleasePool::instance().drain();
    EXPECT_EQ(ProbeLayer::alive, 0);
}

TEST(RefTest, ListInsertEraseAndCopyKeepCountsRight) {
    auto* a = Probe::create();
    auto* b = Probe::create();
    auto* c = Probe::create();
    eng::RefVector<Probe> list;
    list.reserve(3);
    list.pushBack(a);
    list.pushBack(c);
    list.insert(1, b);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list.at(1), b);
    EXPECT_EQ(list.at(7), nullptr);
    {
        eng::RefVector<Probe> copy = list;
        EXPECT_EQ(b->getReferenceCount(), 3u);
    }
    EXPECT_EQ(b->getReferenceCount(), 2u);
    EXPECT_FALSE(list.eraseObject(nullptr));
    list.erase(0);
    EXPECT_EQ(list.indexOf(c), 1);
    eng::AutoreleasePool::instance().drain();
    EXPECT_EQ(Probe::alive, 2);
    list.clear();
    EXPECT_EQ(Probe::alive, 0);
}

// An object that, when freed, runs a step: creating another object, or draining the pool.
class Leaver final : public eng::Ref {
public:
    static inline int alive = 0;
    Leaver() { ++alive; }
    ~Leaver() override {
        --alive;
        if (onFree) onFree();
    }
    bool init(std::function<void()> step) {
        onFree = std::move(step);
        return true;
    }
    static Leaver* create(std::function<void()> step = {}) { return eng::createAutoreleased<Leaver>(std::move(step)); }
    std::function<void()> onFree;
};

// Whatever a drain's releases hand to the pool waits for the next drain, and a drain from
// inside a release lets go of what was handed over since; over many frames, nothing is
// lost or let go of twice.
TEST(RefTest, DrainsFromInsideReleasesAndObjectsAddedMeanwhile) {
    eng::AutoreleasePool& pool = eng::AutoreleasePool::instance();
    pool.drain();
    Leaver::create([] { Leaver::create(); });
    pool.drain();
    EXPECT_EQ(Leaver::alive, 1) << "the one made while draining waits";
    EXPECT_EQ(pool.size(), 1u);
    pool.drain();
    EXPECT_EQ(Leaver::alive, 0);

    Leaver::create([&pool] {
        Leaver::create();
        pool.drain();
    });
    Leaver::create();
    pool.drain();
    EXPECT_EQ(Leaver::alive, 0) << "the inner drain took the one made inside the release";
    EXPECT_EQ(pool.size(), 0u);

    for (int frame = 1; frame <= 40; ++frame) {
        for (int i = 0; i < frame; ++i) Leaver::create(i % 3 == 0 ? std::function<void()>([] { Leaver::create(); }) : nullptr);
        pool.drain();
        EXPECT_EQ(Leaver::alive, (frame + 2) / 3) << "frame " << frame;
        pool.drain();
        ASSERT_EQ(Leaver::alive, 0) << "frame " << frame;
    }
}

}  // namespace
