#include "engine/Scheduler.h"

#include <algorithm>
#include <cstdint>

#include "engine/Ref.h"

namespace eng {

namespace {
// Frame times are sums of 1/60; this keeps 6 frames from falling short of 0.1 s.
constexpr double kEpsilon = 1e-6;
}  // namespace

struct Scheduler::Timer {
    // Why the tick passes a timer by.
    enum Holds : std::uint8_t { kRemoved = 1, kPaused = 2 };
    std::uint8_t holds = 0;
    bool removed() const { return (holds & kRemoved) != 0; }
    std::size_t index = 0;  // where it sits in order_
    Ref* target = nullptr;
    std::string key;
    Callback callback;
    Callback pendingCallback;  // set when the timer is re-armed from inside its own callback
    double interval = 0;
    double delay = 0;
    double elapsed = 0;
    double sinceLastCall = 0;
    unsigned repeat = kRepeatForever;
    unsigned calls = 0;
    bool useDelay = false;
    bool firing = false;

    void arm(float newInterval, unsigned newRepeat, float newDelay) {
        interval = std::max(0.0f, newInterval);
        repeat = newRepeat;
        delay = std::max(0.0f, newDelay);
        useDelay = newDelay > 0.0f;
        elapsed = 0;
        sinceLastCall = 0;
        calls = 0;
    }
};

Scheduler::Scheduler() = default;
Scheduler::~Scheduler() = default;

Scheduler::Timer* Scheduler::find(const std::string& key, const Ref* target) const {
    auto it = targets_.find(target);
    if (it == targets_.end()) return nullptr;
    for (Timer* t : it->second.timers) {
        if (t->key == key) return t;
    }
    return nullptr;
}

void Scheduler::schedule(Callback callback, Ref* target, float interval, unsigned repeat, float delay, bool paused,
                         const std::string& key) {
    if (!target || !callback) return;
    if (Timer* existing = find(key, target)) {
        if (existing->firing) {
            existing->pendingCallback = std::move(callback);
        } else {
            existing->callback = std::move(callback);
        }
        existing->arm(interval, repeat, delay);
        return;
    }
    auto timer = std::make_unique<Timer>();
    timer->target = target;
    timer->key = key;
    timer->callback = std::move(callback);
    timer->arm(interval, repeat, delay);
    auto [it, inserted] = targets_.try_emplace(target);
    if (inserted) it->second.paused = paused;
    if (it->second.paused) timer->holds = Timer::kPaused;
    timer->index = order_.size();
    it->second.timers.push_back(timer.get());
    order_.push_back(std::move(timer));
}

// Takes the timer out of its target's list. Its entry in order_ waits for the next sweep;
// outside a tick its callback goes now, so what the callback holds is let go at once.
void Scheduler::remove(Timer* timer, std::vector<Callback>& dropped) {
    timer->holds |= Timer::kRemoved;
    ++removedCount_;
    if (updating_) {
        removedInTick_.push_back(timer);
    } else {
        dropped.push_back(std::move(timer->callback));
        if (timer->pendingCallback) dropped.push_back(std::move(timer->pendingCallback));
    }
}

void Scheduler::unschedule(const std::string& key, const Ref* target) {
    auto it = targets_.find(target);
    if (it == targets_.end()) return;
    std::vector<Timer*>& timers = it->second.timers;
    auto found = std::find_if(timers.begin(), timers.end(), [&key](const Timer* t) { return t->key == key; });
    if (found == timers.end()) return;
    std::vector<Callback> dropped;
    remove(*found, dropped);
    timers.erase(found);
    if (timers.empty()) targets_.erase(it);
    settle();
}

void Scheduler::unscheduleAllForTarget(const Ref* target) {
    auto it = targets_.find(target);
    if (it == targets_.end()) return;
    std::vector<Callback> dropped;
    for (Timer* t : it->second.timers) remove(t, dropped);
    targets_.erase(it);
    settle();
}

void Scheduler::unscheduleAll() {
    std::vector<Callback> dropped;
    for (auto& [target, timers] : targets_) {
        for (Timer* t : timers.timers) remove(t, dropped);
    }
    targets_.clear();
    settle();
}

bool Scheduler::isScheduled(const std::string& key, const Ref* target) const { return find(key, target) != nullptr; }

float Scheduler::getInterval(const std::string& key, const Ref* target) const {
    const Timer* timer = find(key, target);
    return timer ? static_cast<float>(timer->interval) : -1.0f;
}

void Scheduler::setPaused(TargetTimers& timers, bool paused) {
    timers.paused = paused;
    for (Timer* t : timers.timers) {
        t->holds = paused ? (t->holds | Timer::kPaused) : (t->holds & ~Timer::kPaused);
    }
}

void Scheduler::pauseTarget(const Ref* target) {
    auto it = targets_.find(target);
    if (it != targets_.end()) setPaused(it->second, true);
}

void Scheduler::resumeTarget(const Ref* target) {
    auto it = targets_.find(target);
    if (it != targets_.end()) setPaused(it->second, false);
}

bool Scheduler::isTargetPaused(const Ref* target) const {
    auto it = targets_.find(target);
    return it != targets_.end() && it->second.paused;
}

std::size_t Scheduler::timerCount() const {
    std::size_t n = 0;
    for (const auto& entry : targets_) n += entry.second.timers.size();
    return n;
}

void Scheduler::settle() {
    if (!updating_ && removedCount_ * 4 > order_.size()) sweep();
}

void Scheduler::sweep() {
    if (removedCount_ == 0) return;
    std::erase_if(order_, [](const std::unique_ptr<Timer>& t) { return t->removed(); });
    removedCount_ = 0;
    for (std::size_t i = 0; i < order_.size(); ++i) order_[i]->index = i;
}

// In the order the timers sit in order_, a timer's re-armed callback before its own, as
// destroying the timers would. They are taken out first: letting go of one may free a node
// that removes more timers and sweeps.
void Scheduler::dropCallbacksRemovedInTick() {
    if (removedInTick_.empty()) return;
    std::sort(removedInTick_.begin(), removedInTick_.end(), [](const Timer* x, const Timer* y) { return x->index < y->index; });
    std::vector<Callback> dropped;
    dropped.reserve(removedInTick_.size() * 2);
    for (Timer* t : removedInTick_) {
        dropped.push_back(std::move(t->pendingCallback));
        dropped.push_back(std::move(t->callback));
    }
    removedInTick_.clear();
    for (Callback& callback : dropped) callback = nullptr;
}

void Scheduler::update(float dt) {
    updating_ = true;
    const std::size_t count = order_.size();  // timers added meanwhile start next tick
    const double step = dt;  // widened once, not for each timer
    for (std::size_t i = 0; i < count; ++i) {
        Timer* t = order_[i].get();
        if (t->holds != 0) continue;  // removed, or its target waits
        t->elapsed += step;
        t->sinceLastCall += step;
        const double due = t->useDelay ? t->delay : t->interval;
        if (t->elapsed + kEpsilon < due) continue;

        const float passed = static_cast<float>(t->sinceLastCall);
        t->elapsed = std::max(0.0, t->elapsed - due);
        if (t->elapsed + kEpsilon >= t->interval) t->elapsed = 0;  // at most one call a frame
        t->sinceLastCall = 0;
        t->useDelay = false;
        ++t->calls;
        // The last call unregisters first, so the callback may schedule the key anew.
        if (t->repeat != kRepeatForever && t->calls > t->repeat) unschedule(t->key, t->target);

        Ref* target = t->target;
        target->retain();  // the callback may remove its own node
        t->firing = true;
        t->callback(passed);
        t->firing = false;
        if (t->pendingCallback) {
            t->callback = std::move(t->pendingCallback);
            t->pendingCallback = nullptr;
        }
        target->release();
    }
    updating_ = false;
    dropCallbacksRemovedInTick();
    settle();
}

}  // namespace eng
