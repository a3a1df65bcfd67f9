#pragma once

#include <cstdint>
#include <vector>

#include "engine/ActionManager.h"
#include "engine/PixelFormat.h"
#include "engine/RefPtr.h"
#include "engine/RefVector.h"
#include "engine/Scheduler.h"
#include "engine/Size.h"
#include "engine/Vec2.h"
#include "engine/input/EventDispatcher.h"

namespace eng {

class Renderer;
class Scene;
class TransitionScene;

// Runs the game: the scene stack, the frame loop and the services every node uses
// (scheduler, actions, input). One instance: Director::getInstance() (a second game in the
// same process has its own, through eng::GameSlot).
//
// Scene changes asked with runWithScene, replaceScene, pushScene and popScene take effect
// in the current frame after input and timers (never inside the callback that asked); a
// scene that leaves the stack is destroyed at the end of the frame. Hand a transition
// (TransitionFade::create(1.0f, next, Color3B::BLACK)) instead of a scene to fade. While a
// transition runs, further requests wait and only the last one is kept; it runs when the
// transition ends.
class Director final {
public:
    static Director* getInstance();
    Director(const Director&) = delete;
    Director& operator=(const Director&) = delete;

    // --- screen ---------------------------------------------------------------------------
    const Size& getVisibleSize() const { return visibleSize_; }
    Size getWinSize() const { return visibleSize_; }
    Vec2 getVisibleOrigin() const { return Vec2::ZERO; }
    void setVisibleSize(const Size& size);
    void setAnimationInterval(double seconds);
    double getAnimationInterval() const { return animationInterval_; }

    // --- scenes -----------------------------------------------------------------------------
    void runWithScene(Scene* scene);
    void replaceScene(Scene* scene);
    void pushScene(Scene* scene);
    // Back to the scene beneath (no transition); ignored with one scene on the stack.
    void popScene();
    // The scene on screen: the transition while one runs, else the top of the stack.
    Scene* getRunningScene() const;
    bool isInTransition() const { return transition_ != nullptr; }
    std::size_t getSceneStackSize() const { return stack_.size(); }

    // --- the frame ----------------------------------------------------------------------------
    // One frame: posted host calls, queued input, timers and actions (unless paused), scene
    // changes and transitions, drawing, then the autorelease pool. While the animation is
    // stopped only the host calls and the pool run.
    void mainLoop(float dt);
    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }
    bool isAnimating() const { return animating_; }
    // Stops every timer and action; touches and keys still arrive.
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    bool isPaused() const { return paused_; }
    // Asks the backend to quit after this frame.
    void end() { ended_ = true; }
    bool hasEnded() const { return ended_; }
    uint64_t getTotalFrames() const { return totalFrames_; }

    // --- textures ---------------------------------------------------------------------------------
    void setDefaultPixelFormat(PixelFormat format) { pixelFormat_ = format; }
    PixelFormat getDefaultPixelFormat() const { return pixelFormat_; }

    // --- services ----------------------------------------------------------------------------------
    Scheduler* getScheduler() { return &scheduler_; }
    ActionManager* getActionManager() { return &actions_; }
    EventDispatcher* getEventDispatcher() { return &dispatcher_; }
    // The backend's renderer (not owned); null draws nothing.
    void setRenderer(Renderer* renderer) { renderer_ = renderer; }
    Renderer* getRenderer() const { return renderer_; }

    // Ends every scene and forgets all state (tests, runner start).
    void reset();

private:
    friend class GameSlot;  // a second game's own director in the same process (tests)
    Director();
    enum class RequestKind { Replace, Push, Pop };
    struct Request {
        RequestKind kind;
        RefPtr<Scene> scene;  // null for Pop
    };
    void request(RequestKind kind, Scene* scene);
    void applyRequests();
    void apply(const Request& r);
    void startTransition(TransitionScene* transition, bool replace);
    void finishTransition();
    void leaveTop(bool destroy);
    void enterTop();
    void clearRequests();
    void render();

    Size visibleSize_{1920, 1080};
    double animationInterval_ = 1.0 / 60.0;
    RefVector<Scene> stack_;
    std::vector<Request> requests_;
    RefPtr<TransitionScene> transition_;
    bool transitionReplaces_ = false;
    bool animating_ = true;
    bool paused_ = false;
    bool ended_ = false;
    uint64_t totalFrames_ = 0;
    PixelFormat pixelFormat_ = PixelFormat::RGBA8888;
    Renderer* renderer_ = nullptr;
    Scheduler scheduler_;
    ActionManager actions_;
    EventDispatcher dispatcher_;
    static inline Director* switchedIn_ = nullptr;  // set while a GameSlot is switched in
};

}  // namespace eng
