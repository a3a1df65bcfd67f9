#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/skeleton/TrackEntry.h"

namespace eng {

class SkeletonPose;

// Plays animations on numbered tracks: each track has a current entry and a queue behind
// it; a change of animation blends over the mix time set for that pair. Higher tracks
// pose over lower ones. Listener calls are collected as notices for the owner to deliver
// after the tick, so a listener may change the tracks freely.
class AnimationTracks final {
public:
    static constexpr int kMaxTracks = 16;
    // Finds an animation by name; null when there is none.
    using Resolver = std::function<const Animation*(const std::string& name)>;

    struct Notice {
        enum class Kind { Start, Complete, End, Event };
        Kind kind;
        std::shared_ptr<TrackEntry> entry;
        SkeletonEvent event;  // for Event notices
    };

    explicit AnimationTracks(Resolver resolver) : resolver_(std::move(resolver)) {}
    AnimationTracks(const AnimationTracks&) = delete;
    AnimationTracks& operator=(const AnimationTracks&) = delete;

    // Replaces what plays on the track and empties its queue. Null (and no change) for an
    // unknown animation or a track outside 0..kMaxTracks-1.
    TrackEntry* setAnimation(int track, const std::string& name, bool loop);
    // Queues an animation after the last one of the track. A delay above 0 counts from the
    // start of the one before; 0 or less counts back from its end (from now, when the one
    // playing has already ended). On an empty track it starts after the delay.
    TrackEntry* addAnimation(int track, const std::string& name, bool loop, float delay);
    // Stops the track where it stands (the pose stays as it is).
    void clearTrack(int track);
    void clearTracks();
    TrackEntry* getCurrent(int track) const {
        return track < 0 || static_cast<std::size_t>(track) >= tracks_.size() ? nullptr : tracks_[track].current.get();
    }
    // The first entry waiting behind the current one, or null.
    TrackEntry* getQueued(int track) const {
        if (track < 0 || static_cast<std::size_t>(track) >= tracks_.size() || tracks_[track].queue.empty()) return nullptr;
        return tracks_[track].queue.front().get();
    }

    void setMix(const std::string& from, const std::string& to, float duration);
    void setDefaultMix(float duration) { defaultMix_ = duration; }
    float getMix(const std::string& from, const std::string& to) const;
    void setTimeScale(float scale) { timeScale_ = scale; }
    float getTimeScale() const { return timeScale_; }

    // Advances every track by dt (times the time scale), starting queued entries.
    void update(float dt);
    // Poses the skeleton from the set-up pose; false (pose untouched) when nothing plays.
    bool apply(SkeletonPose& pose) const;
    bool hasNotices() const { return !notices_.empty(); }
    std::vector<Notice> takeNotices() { return std::exchange(notices_, {}); }
    // Empties a delivered batch and keeps its room for the next ticks' notices, unless
    // notices raised meanwhile already have room of their own.
    void reuseNotices(std::vector<Notice>&& delivered) {
        delivered.clear();
        if (notices_.capacity() == 0) notices_ = std::move(delivered);
    }

private:
    struct Track {
        std::shared_ptr<TrackEntry> current;
        std::shared_ptr<TrackEntry> mixingFrom;
        std::deque<std::shared_ptr<TrackEntry>> queue;
    };
    std::shared_ptr<TrackEntry> makeEntry(int track, const std::string& name, bool loop);
    void updateMixAndQueue(Track& track, float dt);
    void advance(const std::shared_ptr<TrackEntry>& entry, float dt);
    // A started entry's step from `before` that crosses no event, loop end or end.
    static bool passesNothing(const TrackEntry& entry, float before);
    // The notices of a step from `before`: start, events and completions.
    void tell(const std::shared_ptr<TrackEntry>& entry, float before);
    void replace(Track& track, std::shared_ptr<TrackEntry> next);
    void end(const std::shared_ptr<TrackEntry>& entry);
    void notify(Notice::Kind kind, const std::shared_ptr<TrackEntry>& entry, SkeletonEvent event = {});

    Resolver resolver_;
    std::vector<Track> tracks_;
    std::map<std::pair<std::string, std::string>, float> mixes_;
    float defaultMix_ = 0.0f;
    float timeScale_ = 1.0f;
    std::vector<Notice> notices_;
};

}  // namespace eng
