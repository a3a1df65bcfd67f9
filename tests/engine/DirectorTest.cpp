/*
 * Steps the director frame by frame and checks how scenes are replaced, pushed, popped and faded,
 * and in what order a frame does its work. A request for a scene takes effect in the frames that
 * follow, so the tests call frames() before they look at the result. JournalScene writes each step
 * of its life to a journal owned by the fixture and counts its live instances, which together show
 * the order of the steps and the moment a scene is let go.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/Layer.h"
#include "engine/LayerColor.h"
#include "engine/LogCapture.h"
#include "engine/MainQueue.h"
#include "engine/TransitionFade.h"
#include "engine/actions/CallFunc.h"

using namespace eng;

namespace {

// A scene that counts live instances and records its lifecycle in a shared journal.
class JournalScene final : public Scene {
public:
    static inline int alive = 0;
    static inline std::vector<std::string>* journal = nullptr;
    static JournalScene* create(const std::string& name) {
        auto* s = createAutoreleased<JournalScene>();
        s->setName(name);
        return s;
    }
    JournalScene() { ++alive; }
    ~JournalScene() override { --alive; }
    // The note follows the base call, so whatever that call sets off in other journal scenes is
    // written first.
    void onEnter() override {
        Scene::onEnter();
        note("enter");
    }
    void onEnterTransitionDidFinish() override {
        Scene::onEnterTransitionDidFinish();
        note("ready");
    }
    void onExit() override {
        Scene::onExit();
        note("exit");
    }

private:
    void note(const char* what) {
        // Without a journal the scene still works and only the notes are dropped.
        if (journal) journal->push_back(getName() + " " + what);
    }
};

class DirectorTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        JournalScene::alive = 0;
        JournalScene::journal = &journal;
    }
    void TearDown() override {
        // The base goes first, so a scene it takes off the stage can still write to the journal.
        // The pointer is cleared afterwards because the vector dies with the fixture.
        EngineFixture::TearDown();
        JournalScene::journal = nullptr;
    }
    std::vector<std::string> journal;
};

TEST_F(DirectorTest, ReplacedSceneIsDestroyedAtTheEndOfTheFrameNotInsideTheCallback) {
    auto* a = JournalScene::create("a");
    director()->replaceScene(a);
    frames(1);
    EXPECT_EQ(director()->getRunningScene(), a);
    bool aliveInsideCallback = false;
    a->runAction(CallFunc::create([&] {
        director()->replaceScene(JournalScene::create("b"));
        // Reached only once replaceScene has returned, so the flag shows that the callback ran on
        // to its end.
        aliveInsideCallback = true;
    }));
    frames(1);
    EXPECT_TRUE(aliveInsideCallback);
    EXPECT_EQ(director()->getRunningScene()->getName(), "b");
    // Only "b" is left: "a" was destroyed within the same frame that ran its callback.
    EXPECT_EQ(JournalScene::alive, 1);
    EXPECT_EQ(journal, (std::vector<std::string>{"a enter", "a ready", "a exit", "b enter", "b ready"}));
}

TEST_F(DirectorTest, PushAndPopKeepTheSceneBeneath) {
    auto* under = JournalScene::create("under");
    director()->replaceScene(under);
    frames(1);
    director()->pushScene(JournalScene::create("shop"));
    frames(1);
    EXPECT_EQ(director()->getSceneStackSize(), 2u);
    // The covered scene has left the stage but stays on the stack, so it is kept alive and enters
    // again after the pop.
    EXPECT_FALSE(under->isRunning());
    // The shop closes itself from one of its own callbacks.
    director()->getRunningScene()->scheduleOnce([this](float) { director()->popScene(); }, 0.0f, "close");
    frames(1);
    EXPECT_EQ(director()->getRunningScene(), under);
    EXPECT_TRUE(under->isRunning());
    EXPECT_EQ(JournalScene::alive, 1);
    EXPECT_EQ(journal, (std::vector<std::string>{"under enter", "under ready", "under exit", "shop enter", "shop ready",
                                                 "shop exit", "under enter", "under ready"}));
    LogCapture log;
    // Popping the only scene is refused with a log line, and the scene keeps running.
    director()->popScene();
    frames(1);
    EXPECT_TRUE(log.contains("popScene with one scene"));
    EXPECT_EQ(director()->getRunningScene(), under);
}

TEST_F(DirectorTest, FadeRunsForItsTimeThroughTheColour) {
    auto* next = JournalScene::create("next");
    director()->replaceScene(TransitionFade::create(1.0f, next, Color3B::BLACK));
    frames(1);
    EXPECT_TRUE(director()->isInTransition());
    // The new scene enters as the fade begins, but its "ready" comes only when the fade has ended.
    EXPECT_EQ(journal, (std::vector<std::string>{"next enter"}));
    frames(30);
    // Half-way the screen is all fade colour.
    const auto& drawn = backend.renderer().lastFrame();
    ASSERT_FALSE(drawn.empty());
    // The last item drawn lies on top of the others, here the opaque black of the fade.
    EXPECT_EQ(drawn.back().color, Color4B(0, 0, 0, 255));
    frames(30);
    EXPECT_FALSE(director()->isInTransition());
    EXPECT_EQ(director()->getRunningScene(), next);
    EXPECT_EQ(journal.back(), "next ready");
    // The transition leaves no entry of its own on the stack.
    EXPECT_EQ(director()->getSceneStackSize(), 1u);
}

TEST_F(DirectorTest, RequestsDuringATransitionKeepTheLastAndRunWhenItEnds) {
    director()->replaceScene(TransitionFade::create(0.5f, JournalScene::create("first"), Color3B::BLACK));
    frames(1);
    // Only one request is kept while the fade runs, so the push below takes the place of this one
    // and its scene never enters.
    director()->replaceScene(JournalScene::create("ignored"));
    director()->pushScene(JournalScene::create("last"));
    frames(10);
    EXPECT_TRUE(director()->isInTransition());
    EXPECT_EQ(JournalScene::alive, 2);  // "ignored" is gone already
    // At 60 frames a second the fade of 0.5 takes 30 frames: after 1 + 10 it is still running,
    // after 20 more it is over.
    frames(20);
    ASSERT_FALSE(director()->isInTransition());
    EXPECT_EQ(director()->getRunningScene()->getName(), "last");
    EXPECT_EQ(director()->getSceneStackSize(), 2u);  // pushed over "first"
    EXPECT_EQ(journal, (std::vector<std::string>{"first enter", "first ready", "first exit", "last enter", "last ready"}));
}

TEST_F(DirectorTest, SceneThatReplacesItselfOnEntryWithAFade) {
    struct Splash final : Scene {
        void onEnter() override {
            Scene::onEnter();
            // Asked for while the director is still bringing this scene on stage; the request must
            // not be lost.
            Director::getInstance()->replaceScene(TransitionFade::create(1.0f, JournalScene::create("title"), Color3B::BLACK));
        }
    };
    director()->replaceScene(createAutoreleased<Splash>());
    // Two frames let the splash enter and the fade it asks for begin.
    frames(2);
    EXPECT_TRUE(director()->isInTransition());
    frames(60);
    EXPECT_EQ(director()->getRunningScene()->getName(), "title");
    EXPECT_EQ(director()->getSceneStackSize(), 1u);
}

TEST_F(DirectorTest, StoppedAnimationRunsNoFramesButHostCalls) {
    int ticks = 0, posted = 0;
    scene->schedule([&](float) { ++ticks; }, "t");
    director()->stopAnimation();
    MainQueue::instance().post([&] { ++posted; });
    frames(3);
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(posted, 1);
    director()->startAnimation();
    // The three stopped frames are not made up for: the timer ticks once, not four times.
    frames(1);
    EXPECT_EQ(ticks, 1);
}

TEST_F(DirectorTest, FrameOrderQueueInputTimersThenPool) {
    std::vector<std::string> order;
    struct Tapper final : Layer {
        std::vector<std::string>* order = nullptr;
        bool onTouchBegan(Touch*, Event*) override {
            order->push_back("touch");
            // Returning true claims the touch for this layer.
            return true;
        }
    };
    auto* layer = createAutoreleased<Tapper>();
    layer->order = &order;
    layer->setTouchEnabled(true);
    scene->addChild(layer);
    // The timer is set up before the host call and the touch, yet is expected last, so the order
    // below is that of the frame and not of the set-up.
    scene->schedule([&](float) { order.push_back("timer"); }, "t");
    MainQueue::instance().post([&] { order.push_back("host"); });
    backend.touchDown(Vec2(1, 1));
    frames(1);
    EXPECT_EQ(order, (std::vector<std::string>{"host", "touch", "timer"}));
}

TEST_F(DirectorTest, SettingsRecordedAndRendererSeesTheTree) {
    director()->setDefaultPixelFormat(PixelFormat::RGBA4444);
    EXPECT_EQ(director()->getDefaultPixelFormat(), PixelFormat::RGBA4444);
    director()->setDefaultPixelFormat(PixelFormat::RGB565);
    EXPECT_EQ(director()->getDefaultPixelFormat(), PixelFormat::RGB565);
    director()->setVisibleSize(Size(800, 480));
    EXPECT_EQ(director()->getVisibleSize(), Size(800, 480));
    director()->setVisibleSize(Size(0, 480));  // refused
    EXPECT_EQ(director()->getVisibleSize(), Size(800, 480));

    // The red values 10, 1 and 2 tell the three layers apart in the drawn list.
    auto* back = LayerColor::create(Color4B(10, 20, 30, 200), 100, 50);
    auto* front = LayerColor::create(Color4B(1, 1, 1, 255), 10, 10);
    back->addChild(front, 1);
    // Added after the front layer but drawn first, since z decides before the order of adding.
    back->addChild(LayerColor::create(Color4B(2, 2, 2, 255), 10, 10), -1);
    back->setPosition(5, 6);
    scene->addChild(back);
    frames(1);
    const auto& drawn = backend.renderer().lastFrame();
    ASSERT_EQ(drawn.size(), 3u);
    EXPECT_EQ(drawn[0].color.r, 2);  // negative z before its parent
    EXPECT_EQ(drawn[1].color, Color4B(10, 20, 30, 200));
    EXPECT_EQ(drawn[2].color.r, 1);
    // The back layer's x of 5 arrives in its world transform.
    EXPECT_FLOAT_EQ(drawn[1].world.tx, 5);
    // Hiding the parent takes its children out of the frame too, though neither was hidden itself.
    back->setVisible(false);
    frames(1);
    EXPECT_TRUE(backend.renderer().lastFrame().empty());
}

}  // namespace
