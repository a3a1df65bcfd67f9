#pragma once

#include <cstdint>

#include "app/AppTypes.h"
#include "app/Text3.h"
#include "content/stages/StageRows.h"

// What the ten regions give all their stages: the background and its tint, the ranges of the
// spawn timing, and the region map's chapter title and music.

// A closed range of a timing value.
struct TimingRange {
    int32_t lo, hi;
};

struct RegionRow {
    int32_t region;
    BGType bgType;
    BGTimeCo bgTimeCo;
    TimingRange sec_FirstAppear, tick_Appear, per_Appear;
    // Boom-up values, used by the region's boom-up stages only.
    TimingRange sec_BoomUpOff, sec_BoomUpOn, tick_BoomUp, per_BoomUp;
    TimingRange tick_Wave, per_Wave;
    Text3 chapterTitle;
    const char* music;
};

// The row of a region 0..9, or null.
const RegionRow* regionRowOf(int32_t region);
// The chapter title and music of a region; regions outside 0..9 get the "unknown" chapter.
const Text3& chapterTitleOf(int32_t region);
const char* chapterMusicOf(int32_t region);

// The spawn timing of a stage that is not set by hand: within its region each value moves
// evenly, by stage number 0..9, from the gentle end of the region's range to the hard end,
// rounded to the nearest whole number. The hard end is the low one for the seconds before
// the first release, the ticks between attempts and the length of a normal phase, the high
// one for the chances and the length of a boom-up phase. The boom-up values are read only
// for the region's boom-up stages.
SpawnTiming regionTimingRule(const RegionRow& region, int32_t stageNo);

// True when every value of the timing lies in the region's ranges (boom-up values only
// for a boom-up stage).
constexpr bool timingInRanges(const SpawnTiming& t, const RegionRow& r, bool isBoomUp) {
    auto in = [](int32_t v, TimingRange range) { return v >= range.lo && v <= range.hi; };
    if (!in(t.sec_FirstAppear, r.sec_FirstAppear) || !in(t.tick_Appear, r.tick_Appear) ||
        !in(t.per_Appear, r.per_Appear) || !in(t.tick_Wave, r.tick_Wave) || !in(t.per_Wave, r.per_Wave))
        return false;
    if (!isBoomUp) return true;
    return in(t.sec_BoomUpOff, r.sec_BoomUpOff) && in(t.sec_BoomUpOn, r.sec_BoomUpOn) &&
           in(t.tick_BoomUp, r.tick_BoomUp) && in(t.per_BoomUp, r.per_BoomUp);
}
