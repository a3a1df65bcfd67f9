#pragma once

#include <functional>
#include <string>

#include "engine/skeleton/Animation.h"

namespace eng {

// One animation played on a track: set, or queued behind the one before. Handed out by
// the skeleton node; the pointer stays valid until the entry's end listener has run.
class TrackEntry final {
public:
    using Listener = std::function<void(TrackEntry& entry)>;
    using EventListener = std::function<void(TrackEntry& entry, const SkeletonEvent& event)>;

    TrackEntry(int track, const Animation& animation, bool loop) : track_(track), animation_(&animation), loop_(loop) {}
    TrackEntry(const TrackEntry&) = delete;
    TrackEntry& operator=(const TrackEntry&) = delete;

    int getTrackIndex() const { return track_; }
    const std::string& getAnimationName() const { return animation_->name; }
    const Animation& getAnimation() const { return *animation_; }
    float getDuration() const { return animation_->duration; }
    bool isLoop() const { return loop_; }
    // Seconds played (negative while a delayed entry waits to start).
    float getTrackTime() const { return time_; }
    // Where in the animation the entry stands: wrapped when looping, held at the end otherwise.
    float getAnimationTime() const;
    // A played-out entry that does not loop.
    bool isComplete() const { return !loop_ && started_ && time_ >= animation_->duration; }
    float getMixDuration() const { return mixDuration_; }

    // Start: the entry begins to play. Complete: it reached its end (each loop, when looping).
    // End: it will never be applied again (replaced, cleared or discarded from the queue).
    void setStartListener(Listener listener) { onStart_ = std::move(listener); }
    void setCompleteListener(Listener listener) { onComplete_ = std::move(listener); }
    void setEndListener(Listener listener) { onEnd_ = std::move(listener); }
    void setEventListener(EventListener listener) { onEvent_ = std::move(listener); }

private:
    friend class AnimationTracks;
    friend class SkeletonNode;

    int track_;
    const Animation* animation_;
    bool loop_;
    float time_ = 0.0f;
    float lastTime_ = -1.0f;  // before the start
    float startAt_ = 0.0f;    // a queued entry starts when the one before has played this long
    float mixDuration_ = 0.0f;
    float mixTime_ = 0.0f;
    bool started_ = false;
    bool ended_ = false;
    Listener onStart_, onComplete_, onEnd_;
    EventListener onEvent_;
};

}  // namespace eng
