#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/MainQueue.h"
#include "engine/SettingsStore.h"
#include "engine/headless/GameSlot.h"

namespace {

class GameSlotTest : public EngineFixture {};

// Two slots and the process each answer their own director, queue and store: a scene, a posted
// call and a stored value of one game are seen only in its turn; switching out gives back the
// process's own, and a slot that goes ends its scenes under its own director.
TEST_F(GameSlotTest, EachGameSeesOnlyItsOwnDirectorQueueAndStore) {
    eng::Director* own = eng::Director::getInstance();
    eng::MainQueue* ownQueue = &eng::MainQueue::instance();
    eng::SettingsStore* ownStore = &eng::SettingsStore::instance();
    const int aliveBefore = ProbeNode::alive;
    int firstRan = 0;
    {
        eng::GameSlot first, second;
        first.switchIn();
        eng::Director* firstDirector = eng::Director::getInstance();
        EXPECT_NE(firstDirector, own);
        EXPECT_EQ(eng::GameSlot::current(), &first);
        eng::Scene* firstScene = eng::Scene::create();
        ProbeNode* probe = ProbeNode::create();
        firstScene->addChild(probe);
        firstDirector->runWithScene(firstScene);
        firstDirector->mainLoop(1.0f / 60);
        EXPECT_EQ(probe->enters, 1);
        eng::MainQueue::instance().post([&] { ++firstRan; });
        eng::SettingsStore::instance().setIntegerForKey("turn", 1);

        second.switchIn();
        EXPECT_EQ(eng::GameSlot::current(), &second);
        EXPECT_NE(eng::Director::getInstance(), firstDirector);
        EXPECT_NE(eng::Director::getInstance(), own);
        EXPECT_EQ(eng::Director::getInstance()->getRunningScene(), nullptr);
        EXPECT_EQ(eng::SettingsStore::instance().getIntegerForKey("turn"), 0);
        eng::MainQueue::instance().drain();
        EXPECT_EQ(firstRan, 0);

        eng::GameSlot::switchOut();
        EXPECT_EQ(eng::GameSlot::current(), nullptr);
        EXPECT_EQ(eng::Director::getInstance(), own);
        EXPECT_EQ(&eng::MainQueue::instance(), ownQueue);
        EXPECT_EQ(&eng::SettingsStore::instance(), ownStore);
        EXPECT_EQ(own->getRunningScene(), scene);

        first.switchIn();
        EXPECT_EQ(eng::Director::getInstance()->getRunningScene(), firstScene);
        EXPECT_EQ(eng::SettingsStore::instance().getIntegerForKey("turn"), 1);
        eng::MainQueue::instance().drain();
        EXPECT_EQ(firstRan, 1);
        second.switchIn();
    }
    // The second slot, switched in, went first; the first went with its scene and probe; the
    // process's own answer again.
    EXPECT_EQ(ProbeNode::alive, aliveBefore);
    EXPECT_EQ(eng::GameSlot::current(), nullptr);
    EXPECT_EQ(eng::Director::getInstance(), own);
    EXPECT_EQ(&eng::MainQueue::instance(), ownQueue);
}

}  // namespace
