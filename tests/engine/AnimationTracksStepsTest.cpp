#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/skeleton/AnimationTracks.h"

using namespace eng;

namespace {

// Frame lengths that are exact in binary, so the track time sums without rounding and the
// counts below are exact: a still frame, short and long ones, one landing on a loop end and
// one spanning several loops.
constexpr float kFrames[] = {0.015625f, 0.0f, 0.125f, 0.234375f, 0.25f, 0.015625f, 1.25f, 0.0625f, 0.5f, 0.109375f};

struct Case {
    const char* what;
    float duration;
    bool loop;
    std::vector<float> eventTimes;
    float delay;      // queued on an empty track after this long
    bool mixingIn;    // set over a started animation, mixing out of it
};

struct Told {
    int starts = 0, completes = 0, events = 0;
};

// The notices an entry must have raised by a track time: one start once it plays, a
// completion per loop played out (once, when not looping) and every event passed on the way.
Told expectedBy(const Case& c, float time) {
    Told told;
    if (time < 0.0f) return told;
    told.starts = 1;
    if (c.duration <= 0.0f) {
        told.completes = 1;
        told.events = static_cast<int>(c.eventTimes.size());
        return told;
    }
    if (!c.loop) {
        told.completes = time >= c.duration ? 1 : 0;
        for (float at : c.eventTimes) told.events += at <= time ? 1 : 0;
        return told;
    }
    const int loops = static_cast<int>(std::floor(time / c.duration));
    told.completes = loops;
    for (float at : c.eventTimes) {
        for (int k = 0; k <= loops; ++k) told.events += at + k * c.duration <= time ? 1 : 0;
    }
    return told;
}

TEST(AnimationTracksStepsTest, EveryFrameTellsExactlyWhatItsStepCrossed) {
    const Case cases[] = {
        {"loop without events", 0.5f, true, {}, 0.0f, false},
        {"loop with an event at its start and one inside", 0.5f, true, {0.0f, 0.25f}, 0.0f, false},
        {"loop longer than most frames", 1.0f, true, {}, 0.0f, false},
        {"one pass without events", 0.75f, false, {}, 0.0f, false},
        {"one pass with an event at its end", 0.75f, false, {0.75f}, 0.0f, false},
        {"no length", 0.0f, false, {0.0f}, 0.0f, false},
        {"delayed loop", 0.5f, true, {}, 0.375f, false},
        {"delayed pass with an event", 0.75f, false, {0.5f}, 0.375f, false},
        {"loop mixing in", 0.5f, true, {}, 0.0f, true},
        {"pass with an event mixing in", 0.75f, false, {0.25f}, 0.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Animation played, before;
        played.name = "played";
        played.duration = c.duration;
        for (float at : c.eventTimes) {
            SkeletonEvent event;
            event.name = "step";
            event.time = at;
            played.events.push_back(event);
        }
        before.name = "before";
        before.duration = 2.0f;
        AnimationTracks tracks([&](const std::string& name) { return name == "played" ? &played : &before; });
        if (c.mixingIn) {
            tracks.setMix("before", "played", 0.375f);
            tracks.setAnimation(0, "before", true);
            tracks.update(0.125f);
            tracks.takeNotices();
        }
        const TrackEntry* entry =
            c.delay > 0.0f ? tracks.addAnimation(0, "played", c.loop, c.delay) : tracks.setAnimation(0, "played", c.loop);
        ASSERT_NE(entry, nullptr);
        Told told;
        for (int frame = 0; frame < 40; ++frame) {
            tracks.update(kFrames[frame % std::size(kFrames)]);
            for (const AnimationTracks::Notice& n : tracks.takeNotices()) {
                if (n.entry.get() != entry) continue;
                told.starts += n.kind == AnimationTracks::Notice::Kind::Start ? 1 : 0;
                told.completes += n.kind == AnimationTracks::Notice::Kind::Complete ? 1 : 0;
                told.events += n.kind == AnimationTracks::Notice::Kind::Event ? 1 : 0;
            }
            const Told expected = expectedBy(c, entry->getTrackTime());
            SCOPED_TRACE("frame " + std::to_string(frame));
            EXPECT_EQ(told.starts, expected.starts);
            EXPECT_EQ(told.completes, expected.completes);
            EXPECT_EQ(told.events, expected.events);
        }
        EXPECT_EQ(tracks.hasNotices(), false);
    }
}

// What a batch of notices says, as "kind:animation" words.
std::vector<std::string> said(const std::vector<AnimationTracks::Notice>& notices) {
    static const char* const kinds[] = {"start", "complete", "end", "event"};
    std::vector<std::string> words;
    for (const AnimationTracks::Notice& n : notices) {
        words.push_back(std::string(kinds[static_cast<int>(n.kind)]) + ":" + n.entry->getAnimationName());
    }
    return words;
}

TEST(AnimationTracksStepsTest, ADeliveredBatchLendsItsRoomWithoutLosingOrRepeatingNotices) {
    Animation once, looped;
    once.name = "once";
    once.duration = 0.5f;
    looped.name = "looped";
    looped.duration = 0.25f;
    AnimationTracks tracks([&](const std::string& name) { return name == "once" ? &once : &looped; });
    tracks.setAnimation(0, "once", false);
    tracks.update(0.125f);
    std::vector<AnimationTracks::Notice> batch = tracks.takeNotices();
    EXPECT_EQ(said(batch), (std::vector<std::string>{"start:once"}));
    // A listener changing the animation while the batch is delivered: its notice waits.
    tracks.setAnimation(0, "looped", true);
    tracks.reuseNotices(std::move(batch));
    batch = tracks.takeNotices();
    EXPECT_EQ(said(batch), (std::vector<std::string>{"end:once"}));
    tracks.reuseNotices(std::move(batch));
    EXPECT_FALSE(tracks.hasNotices());
    tracks.update(0.125f);
    tracks.update(0.125f);
    batch = tracks.takeNotices();
    EXPECT_EQ(said(batch), (std::vector<std::string>{"start:looped", "complete:looped"}));
}

}  // namespace
