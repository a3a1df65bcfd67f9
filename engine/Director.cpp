/*
 * Queues scene changes and applies them at one fixed point of the frame, after input, timers and
 * actions. mainLoop sets that order; applyRequests hands the queued requests to apply, which
 * either swaps scenes at once through leaveTop and enterTop or starts a transition. While
 * transition_ is set, the outgoing scene stays on the stack and new requests wait;
 * finishTransition then takes it off if it was replaced and pushes the incoming one. Scenes that
 * leave go through the autorelease pool, drained last in the frame.
 */
#include "engine/Director.h"

#include "engine/AutoreleasePool.h"
#include "engine/Log.h"
#include "engine/MainQueue.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "engine/StandIns.h"
#include "engine/TransitionScene.h"

namespace eng {

namespace {
const Size kDefaultVisibleSize{1920, 1080};
constexpr double kDefaultInterval = 1.0 / 60.0;
}  // namespace

Director* Director::getInstance() {
    // Never destroyed, so nodes released late at process exit still find it.
    static Director* instance = new Director();
    return switchedIn_ ? switchedIn_ : instance;
}

Director::Director() = default;

void Director::setVisibleSize(const Size& size) {
    // Written as a negated test so that NaN, which fails every comparison, is refused too.
    if (!(size.width > 0 && size.height > 0)) {
        log("Director: visible size %gx%g refused", static_cast<double>(size.width), static_cast<double>(size.height));
        return;
    }
    visibleSize_ = size;
}

void Director::setAnimationInterval(double seconds) {
    if (!(seconds > 0)) {
        log("Director: frame interval %g refused", seconds);
        return;
    }
    animationInterval_ = seconds;
}

// --- scene requests --------------------------------------------------------------------

void Director::request(RequestKind kind, Scene* scene) {
    if (kind != RequestKind::Pop && !scene) {
        log("Director: null scene ignored");
        return;
    }
    if (transition_) clearRequests();  // during a transition only the last request is kept
    requests_.push_back({kind, scene});
}

void Director::clearRequests() { requests_.clear(); }

void Director::runWithScene(Scene* scene) {
    // Requests are applied later, so an empty stack alone does not mean that nothing was started:
    // a second call before the next applyRequests finds the first one queued and is refused.
    if (!stack_.empty() || transition_ || !requests_.empty()) {
        log("Director: runWithScene while a scene runs; use replaceScene");
        return;
    }
    request(RequestKind::Push, scene);
}

void Director::replaceScene(Scene* scene) { request(RequestKind::Replace, scene); }

void Director::pushScene(Scene* scene) { request(RequestKind::Push, scene); }

void Director::popScene() { request(RequestKind::Pop, nullptr); }

Scene* Director::getRunningScene() const {
    if (transition_) return transition_;
    return stack_.back();
}

void Director::applyRequests() {
    if (transition_) return;  // they wait for its end
    std::vector<Request> batch;
    batch.swap(requests_);  // requests made while applying run next frame
    std::size_t i = 0;
    // Stops as soon as a request starts a transition. From a batch of transition, push A, push B,
    // only push B is put back, and only if no callback has queued a newer request meanwhile.
    for (; i < batch.size() && !transition_; ++i) apply(batch[i]);
    // A transition started: the newest request left waits for its end.
    if (i < batch.size() && requests_.empty()) requests_.push_back(std::move(batch.back()));
}

void Director::apply(const Request& r) {
    if (r.kind == RequestKind::Pop) {
        if (stack_.size() < 2) {
            log("Director: popScene with one scene on the stack ignored");
            return;
        }
        // The size check above leaves a scene beneath for enterTop to wake.
        leaveTop(true);
        enterTop();
        return;
    }
    if (auto* transition = dynamic_cast<TransitionScene*>(r.scene.get())) {
        startTransition(transition, r.kind == RequestKind::Replace);
        return;
    }
    if (!stack_.empty()) leaveTop(r.kind == RequestKind::Replace);
    stack_.pushBack(r.scene);
    enterTop();
}

void Director::leaveTop(bool remove) {
    Scene* old = stack_.back();
    old->retain();
    old->autorelease();  // destroyed at the end of the frame at the earliest
    if (old->isRunning()) {
        old->onExitTransitionDidStart();
        old->onExit();
    }
    // A scene covered by a push only exits and keeps its place; cleanup is for one that is
    // removed.
    if (remove) {
        old->cleanup();
        stack_.eraseObject(old);
    }
}

void Director::enterTop() {
    Scene* scene = stack_.back();
    if (!scene->isRunning()) scene->onEnter();
    scene->onEnterTransitionDidFinish();
}

void Director::startTransition(TransitionScene* transition, bool replace) {
    // Null when the very first scene comes in through a transition. Otherwise it is told that its
    // exit begins but keeps running, and gets onExit only in finishTransition.
    Scene* out = stack_.back();
    transition_ = transition;
    transitionReplaces_ = replace;
    transition->begin(out);
    if (out && out->isRunning()) out->onExitTransitionDidStart();
    Scene* in = transition->getInScene();
    if (!in->isRunning()) in->onEnter();
}

void Director::finishTransition() {
    TransitionScene* transition = transition_;
    // transition_ may hold the last reference, and the transition is still asked for its scenes
    // after the reset, so the extra reference must be taken first.
    transition->retain();
    transition->autorelease();  // lives to the end of the frame
    transition_.reset();
    Scene* out = transition->getOutScene();
    Scene* in = transition->getInScene();
    if (out) {
        if (out->isRunning()) out->onExit();
        if (transitionReplaces_) {
            out->retain();
            out->autorelease();
            out->cleanup();
            stack_.eraseObject(out);
        }
    }
    stack_.pushBack(in);
    in->onEnterTransitionDidFinish();
}

// --- the frame ---------------------------------------------------------------------------

void Director::mainLoop(float dt) {
    MainQueue::instance().drain();
    if (animating_) {
        dispatcher_.setInputBlocked(transition_ != nullptr);
        dispatcher_.dispatchQueued();
        if (!paused_) {
            scheduler_.update(dt);
            actions_.update(dt);
        }
        // Advances even while paused, and before applyRequests, so a request that waited for the
        // transition is applied in the frame that ends it. A transition started below first
        // advances in the next frame.
        if (transition_ && transition_->advance(dt)) finishTransition();
        applyRequests();
        render();
        ++totalFrames_;
    }
    AutoreleasePool::instance().drain();
}

void Director::render() {
    if (!renderer_) return;
    renderer_->beginFrame(visibleSize_);
    StandIns::followLanguage();
    if (transition_) {
        transition_->render(*renderer_);
    } else if (Scene* scene = stack_.back()) {
        scene->visit(*renderer_, AffineTransform::IDENTITY);
    }
    renderer_->endFrame();
}

void Director::reset() {
    clearRequests();
    if (transition_) {
        // The incoming scene joins the stack only in finishTransition, so the loop below would
        // miss it.
        Scene* in = transition_->getInScene();
        if (in->isRunning()) in->onExit();
        in->cleanup();
        transition_.reset();
    }
    while (Scene* top = stack_.back()) {
        // Keeps the scene alive through this pass, after the stack has dropped it.
        const RefPtr<Scene> held = top;
        if (top->isRunning()) {
            top->onExitTransitionDidStart();
            top->onExit();
        }
        top->cleanup();
        stack_.eraseObject(top);
    }
    scheduler_.unscheduleAll();
    actions_.removeAllActions();
    dispatcher_.reset();
    visibleSize_ = kDefaultVisibleSize;
    animationInterval_ = kDefaultInterval;
    animating_ = true;
    paused_ = false;
    ended_ = false;
    totalFrames_ = 0;
    pixelFormat_ = PixelFormat::RGBA8888;
    AutoreleasePool::instance().drain();
}

}  // namespace eng
