#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace eng {

class Ref;

// Runs timers by key per target, ticked once a frame by the Director (not while the
// Director is paused). Nodes use it through Node::schedule and friends.
//
// A timer fires when its interval (or its delay, for the first call) has passed; the
// remainder carries over so long runs keep their average rate, but it fires at most once
// a frame. A callback may cancel or re-arm its own timer or any other; timers added during
// a tick first run on the next one.
class Scheduler final {
public:
    static constexpr unsigned kRepeatForever = 0xFFFFFFFEu;
    using Callback = std::function<void(float)>;

    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // `repeat` extra calls after the first. Scheduling an existing key of the target
    // re-arms it with the new callback, interval, repeat and delay, counted from now.
    // `paused` applies when the target has no timer yet (off-stage nodes).
    void schedule(Callback callback, Ref* target, float interval, unsigned repeat, float delay, bool paused,
                  const std::string& key);
    void unschedule(const std::string& key, const Ref* target);
    void unscheduleAllForTarget(const Ref* target);
    void unscheduleAll();
    bool isScheduled(const std::string& key, const Ref* target) const;
    // The interval the timer was last armed with; negative when there is no such timer.
    float getInterval(const std::string& key, const Ref* target) const;

    void pauseTarget(const Ref* target);
    void resumeTarget(const Ref* target);
    bool isTargetPaused(const Ref* target) const;

    void update(float dt);
    std::size_t timerCount() const;

private:
    struct Timer;
    struct TargetTimers {
        std::vector<Timer*> timers;
        bool paused = false;
    };
    Timer* find(const std::string& key, const Ref* target) const;
    // Marks a timer removed; the caller takes it out of its target's list. Outside a tick
    // its callbacks move to `dropped`, which the caller destroys once its lists are right.
    void remove(Timer* timer, std::vector<Callback>& dropped);
    // Outside a tick, sweeps once a quarter of the timers in order_ are removed ones.
    void settle();
    void sweep();
    // At the end of a tick: lets go of the callbacks of the timers removed during it.
    void dropCallbacksRemovedInTick();
    void setPaused(TargetTimers& timers, bool paused);

    std::vector<std::unique_ptr<Timer>> order_;  // insertion order; removed ones wait for the sweep
    std::unordered_map<const Ref*, TargetTimers> targets_;
    std::vector<Timer*> removedInTick_;  // their callbacks go when the tick ends
    std::size_t removedCount_ = 0;  // removed timers still in order_
    bool updating_ = false;
};

}  // namespace eng
