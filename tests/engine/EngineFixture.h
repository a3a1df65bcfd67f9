#pragma once

#include <gtest/gtest.h>

#include "engine/AutoreleasePool.h"
#include "engine/Director.h"
#include "engine/Node.h"
#include "engine/ProcessReset.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/headless/HeadlessBackend.h"

// Each test starts from a fresh Director with a running empty scene, a headless backend and
// the random source as at start-up (so it draws alike alone and after other tests), and ends
// with the process reset (every registry and static as at start-up).
class EngineFixture : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Random::instance().restart();
        eng::Director::getInstance()->reset();
        scene = eng::Scene::create();
        eng::Director::getInstance()->runWithScene(scene);
        backend.advanceFrame();
    }
    void TearDown() override { eng::ProcessReset::run(); }

    eng::Director* director() { return eng::Director::getInstance(); }
    // Frames of 1/60 s.
    void frames(unsigned n) { backend.advanceFrames(n); }

    eng::HeadlessBackend backend;
    eng::Scene* scene = nullptr;
};

// A node that counts live instances and records its lifecycle calls.
class ProbeNode : public eng::Node {
public:
    static inline int alive = 0;
    static ProbeNode* create() { return eng::createAutoreleased<ProbeNode>(); }
    ProbeNode() { ++alive; }
    ~ProbeNode() override { --alive; }
    void onEnter() override {
        eng::Node::onEnter();
        ++enters;
    }
    void onExit() override {
        eng::Node::onExit();
        ++exits;
    }
    int enters = 0;
    int exits = 0;
};
