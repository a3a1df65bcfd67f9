/*
 * Runs a clock for each track's entry and turns the time passed into notices and a pose. update
 * moves the clocks, and advance and tell record the starts, events and completions crossed; apply
 * only reads the entries and writes the pose. A new entry becomes current through replace, which
 * either keeps the old one as mixingFrom or ends it. Notices share ownership of their entries, so
 * an entry stays valid for its notice after it has left the track.
 */
#include "engine/skeleton/AnimationTracks.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/skeleton/SkeletonPose.h"

namespace eng {

namespace {
// A very long tick on a short looping animation reports at most this many loops.
constexpr long kMaxLoopsPerTick = 64;
}  // namespace

std::shared_ptr<TrackEntry> AnimationTracks::makeEntry(int track, const std::string& name, bool loop) {
    if (track < 0 || track >= kMaxTracks) {
        log("AnimationTracks: track %d is out of range for \"%s\"", track, name.c_str());
        return nullptr;
    }
    const Animation* animation = resolver_(name);
    if (!animation) {
        log("AnimationTracks: no animation \"%s\"", name.c_str());
        return nullptr;
    }
    // Growing the vector can move its elements, so callers take their Track reference only after
    // this call. It comes after the checks, so a refused request adds no track.
    if (static_cast<std::size_t>(track) >= tracks_.size()) tracks_.resize(track + 1);
    return std::make_shared<TrackEntry>(track, *animation, loop);
}

TrackEntry* AnimationTracks::setAnimation(int track, const std::string& name, bool loop) {
    std::shared_ptr<TrackEntry> entry = makeEntry(track, name, loop);
    if (!entry) return nullptr;
    Track& t = tracks_[track];
    // An empty queue is left as it is: a fresh one would be allocated on every hit's animation.
    if (!t.queue.empty()) {
        // Entries that never got to play still get their End notice.
        for (auto& queued : std::exchange(t.queue, {})) end(queued);
    }
    replace(t, entry);
    return entry.get();
}

TrackEntry* AnimationTracks::addAnimation(int track, const std::string& name, bool loop, float delay) {
    std::shared_ptr<TrackEntry> entry = makeEntry(track, name, loop);
    if (!entry) return nullptr;
    Track& t = tracks_[track];
    if (!t.current) {
        // With nothing to wait behind, the delay becomes a negative clock: a delay of 0.5 starts
        // at -0.5, and advance holds back the Start until the clock reaches 0.
        entry->time_ = -std::max(delay, 0.0f);
        entry->lastTime_ = entry->time_;
        replace(t, entry);
        return entry.get();
    }
    const TrackEntry& before = t.queue.empty() ? *t.current : *t.queue.back();
    if (delay <= 0.0f) {
        const float duration = before.getDuration();
        float end = duration;
        if (before.loop_ && duration > 0.0f) {
            // A looping entry ends with the loop it is in, and at least one loop is counted. With
            // duration 2 and time 5 that is ceil(2.5) = 3 loops, so the end is 6, and a delay of
            // -0.5 gives 5.5.
            end = duration * std::max(1.0f, std::ceil(std::max(before.time_, 0.0f) / duration));
        }
        delay = std::max(end + delay, 0.0f);
        // Behind an animation that has already played out, the next one starts now.
        if (&before == t.current.get()) delay = std::max(delay, before.time_);
    }
    // Measured on the clock of the entry before it, not from now.
    entry->startAt_ = delay;
    t.queue.push_back(entry);
    return entry.get();
}

void AnimationTracks::clearTrack(int track) {
    if (track < 0 || static_cast<std::size_t>(track) >= tracks_.size()) return;
    Track cleared = std::exchange(tracks_[track], {});
    if (cleared.mixingFrom) end(cleared.mixingFrom);
    if (cleared.current) end(cleared.current);
    for (auto& queued : cleared.queue) end(queued);
}

void AnimationTracks::clearTracks() {
    for (std::size_t i = 0; i < tracks_.size(); ++i) clearTrack(static_cast<int>(i));
}

void AnimationTracks::setMix(const std::string& from, const std::string& to, float duration) {
    mixes_[{from, to}] = duration;
}

float AnimationTracks::getMix(const std::string& from, const std::string& to) const {
    // The pair is ordered, so a mix set from one animation to another does not serve the way back.
    const auto it = mixes_.find({from, to});
    return it == mixes_.end() ? defaultMix_ : it->second;
}

void AnimationTracks::update(float dt) {
    dt *= timeScale_;
    if (dt < 0.0f) dt = 0.0f;
    for (Track& t : tracks_) {
        // Entries are queued only behind a current one, so a track without one has no queue to
        // serve.
        if (!t.current) continue;
        // Most tracks play one entry with nothing mixing out and nothing queued behind it.
        if (t.mixingFrom || !t.queue.empty()) {
            updateMixAndQueue(t, dt);
        } else {
            advance(t.current, dt);
        }
    }
}

void AnimationTracks::updateMixAndQueue(Track& t, float dt) {
    if (t.mixingFrom) {
        // The outgoing entry's clock moves without advance, so while it fades it raises no events
        // or completions, only its End.
        t.mixingFrom->lastTime_ = t.mixingFrom->time_;
        t.mixingFrom->time_ += dt;
        t.current->mixTime_ += dt;
        if (t.current->mixTime_ >= t.current->mixDuration_) end(std::exchange(t.mixingFrom, nullptr));
    }
    advance(t.current, dt);
    // A long tick may pass several queued entries, hence the loop. Each takes over the overshoot:
    // with the current one at 2.3 and a start at 2.0, the next begins at 0.3. A current entry
    // still waiting for its delay holds the queue back.
    while (t.current && t.current->started_ && !t.queue.empty() && t.current->time_ >= t.queue.front()->startAt_) {
        std::shared_ptr<TrackEntry> next = t.queue.front();
        t.queue.pop_front();
        const float leftover = t.current->time_ - next->startAt_;
        replace(t, next);
        advance(next, leftover);
    }
}

void AnimationTracks::advance(const std::shared_ptr<TrackEntry>& entry, float dt) {
    TrackEntry& e = *entry;
    const float before = e.time_;
    e.lastTime_ = before;
    e.time_ += dt;
    if (e.time_ < 0.0f) return;  // still waiting for its delay
    if (e.started_ && passesNothing(e, before)) return;
    tell(entry, before);
}

// Must agree with tell, since a wrong true would lose notices. A loop end shows as a changed
// quotient: with duration 2, going from 3.9 to 4.1 changes it from 1 to 2.
bool AnimationTracks::passesNothing(const TrackEntry& e, float before) {
    const Animation& animation = *e.animation_;
    const float duration = animation.duration;
    if (duration <= 0.0f) return true;
    if (!e.loop_) return before >= duration || (animation.events.empty() && e.time_ < duration);
    if (!animation.events.empty()) return false;
    return static_cast<long>(std::max(before, 0.0f) / duration) == static_cast<long>(e.time_ / duration);
}

void AnimationTracks::tell(const std::shared_ptr<TrackEntry>& entry, float before) {
    TrackEntry& e = *entry;
    const bool starting = !e.started_;
    if (starting) {
        e.started_ = true;
        notify(Notice::Kind::Start, entry);
    }
    const float from = starting ? -1.0f : before;  // -1 takes in the keys at time 0
    const Animation& animation = *e.animation_;
    const float duration = animation.duration;
    std::vector<SkeletonEvent> fired;
    if (duration <= 0.0f) {
        // An animation without length tells everything in its first step and completes once, even
        // when looping.
        if (!starting) return;
        animation.collectEvents(-1.0f, 0.0f, fired);
        for (auto& event : fired) notify(Notice::Kind::Event, entry, std::move(event));
        notify(Notice::Kind::Complete, entry);
        return;
    }
    if (!e.loop_) {
        if (!starting && before >= duration) return;
        // Clamped to the duration, so events placed beyond the end do not fire.
        animation.collectEvents(from, std::min(e.time_, duration), fired);
        for (auto& event : fired) notify(Notice::Kind::Event, entry, std::move(event));
        if (e.time_ >= duration) notify(Notice::Kind::Complete, entry);
        return;
    }
    // Both quotients are 0 or more here, where cutting off the fraction is rounding down.
    const long firstLoop = static_cast<long>(std::max(from, 0.0f) / duration);
    // With duration 2, a step from 3.5 to 6.5 covers loops 1 to 3, with windows 1.5..2, 0..2 and
    // 0..0.5, and raises two Complete notices.
    const long lastLoop = std::min(static_cast<long>(e.time_ / duration), firstLoop + kMaxLoopsPerTick);
    if (animation.events.empty()) {
        // Nothing to collect on the way: only the loops completed are told.
        for (long loop = firstLoop; loop < lastLoop; ++loop) notify(Notice::Kind::Complete, entry);
        return;
    }
    for (long loop = firstLoop; loop <= lastLoop; ++loop) {
        const float base = static_cast<float>(loop) * duration;
        // Later loops start from -1 so that an event at time 0 fires again on each pass.
        const float lo = loop == firstLoop ? (starting ? -1.0f : from - base) : -1.0f;
        const float hi = loop == lastLoop ? e.time_ - base : duration;
        fired.clear();
        animation.collectEvents(lo, hi, fired);
        for (auto& event : fired) notify(Notice::Kind::Event, entry, std::move(event));
        if (loop < lastLoop) notify(Notice::Kind::Complete, entry);
    }
}

void AnimationTracks::replace(Track& track, std::shared_ptr<TrackEntry> next) {
    // A track fades out one entry at a time, so a change during a mix ends the older one at once.
    if (track.mixingFrom) end(std::exchange(track.mixingFrom, nullptr));
    if (track.current) {
        const float mix = getMix(track.current->getAnimationName(), next->getAnimationName());
        // An entry that has not started has posed nothing to fade from. As mixingFrom is set only
        // with a mix above 0, the division in apply has a nonzero divisor.
        if (mix > 0.0f && track.current->started_) {
            next->mixDuration_ = mix;
            track.mixingFrom = track.current;
        } else {
            end(track.current);
        }
    }
    track.current = std::move(next);
}

void AnimationTracks::end(const std::shared_ptr<TrackEntry>& entry) {
    // Keeps End to one notice per entry.
    if (entry->ended_) return;
    entry->ended_ = true;
    notify(Notice::Kind::End, entry);
}

void AnimationTracks::notify(Notice::Kind kind, const std::shared_ptr<TrackEntry>& entry, SkeletonEvent event) {
    notices_.push_back({kind, entry, std::move(event)});
}

bool AnimationTracks::apply(SkeletonPose& pose) const {
    const bool playing = std::any_of(tracks_.begin(), tracks_.end(),
                                     [](const Track& t) { return t.current && t.current->started_; });
    if (!playing) return false;
    // Animations blend from what the pose holds, so without this the last tick's bones would feed
    // into this one.
    pose.setBonesToSetupPose();
    for (const Track& t : tracks_) {
        if (!t.current || !t.current->started_) continue;
        float alpha = 1.0f;
        if (t.mixingFrom) {
            // The outgoing animation goes first and the incoming one blends over it: 0.1 into a
            // mix of 0.4 gives weights 0.75 and 0.25.
            alpha = std::min(1.0f, t.current->mixTime_ / t.current->mixDuration_);
            t.mixingFrom->getAnimation().apply(pose, t.mixingFrom->getAnimationTime(), 1.0f - alpha,
                                               &t.current->getAnimation());
        }
        t.current->getAnimation().apply(pose, t.current->getAnimationTime(), alpha);
    }
    return true;
}

}  // namespace eng
