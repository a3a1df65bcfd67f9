#pragma once

#include <cstdint>

// The battle-ready screen's rules without nodes.
namespace battle_ready_rules {

// An infinite-run time in seconds as hours, minutes and seconds (minutes and seconds 0..59 for
// a time of 0 or more).
struct RecordClock {
    int32_t hours = 0;
    int32_t minutes = 0;
    int32_t seconds = 0;
    bool operator==(const RecordClock&) const = default;
};
RecordClock recordClockOf(int32_t seconds);

// The new-record badge shows when the best time is above 0 and the last run equalled it.
constexpr bool showsNewRecord(int32_t best, int32_t last) { return best > 0 && best == last; }

// The first-stage tutorial runs while the current stage is 0-0, stage 0-1 is still locked and
// the screen is not a versus screen.
constexpr bool runsFirstStageTutorial(int32_t region, int32_t stageNo, int32_t nextProg, bool isVS) {
    return region == 0 && stageNo == 0 && nextProg == 0 && !isVS;
}

}  // namespace battle_ready_rules
