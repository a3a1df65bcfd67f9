#pragma once

#include <cstdint>

#include "app/AppTypes.h"

// Pure rules of the stage a battle fights on: which stage a versus battle or an infinite
// run takes, how an infinite run's refresh moves its clock and level, and the music of a
// stage's background.
namespace stage_rules {

struct StageCell {
    int32_t region = 0;
    int32_t stageNo = 0;
    bool operator==(const StageCell&) const = default;
};

// The stage agreed with the versus peer, each number held within 0..9.
StageCell versusStage(int32_t vsRegion, int32_t vsZoneNum);
// An infinite run's stage from two draws in [0, 1): regions 1 to 5 at the start, raised by
// the run's level at a refresh (at most 9), any stage number.
StageCell infiniteStage(float regionDraw, float stageDraw, int32_t lvInfinite, bool isRefresh);
// The battle second a refreshed infinite stage starts at: 50 s before its final wave, later
// by the player's fixed units and half the level, never later than 5 s before it.
int32_t refreshedBattleSecond(int32_t secWaveTime, int32_t fixedUnits, int32_t lvInfinite);
// The level after a refresh: 1, 2, 3, 4, 7, 10, 13, ...
int32_t nextInfiniteLevel(int32_t lvInfinite);
// The battle music of a stage's background; an unknown one plays the forest.
const char* battleMusicFor(int32_t bgType);

}  // namespace stage_rules
