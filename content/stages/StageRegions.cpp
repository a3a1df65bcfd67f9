/*
 * Holds the per-region data that stages share and derives a stage's spawn timing from it. Rows are
 * reached through regionRowOf, which the title and music getters also use, falling back to fixed
 * "unknown" values when it returns null. For timing, the caller passes a row and a stage number to
 * regionTimingRule, which interpolates each range separately through ramp. All data is constant,
 * so returned pointers and references stay valid for the whole run.
 */
#include "content/stages/StageRegions.h"

#include <iterator>

namespace {

// region, background, tint,
// first s, tick, %; boom-up off s, on s, tick, %; wave tick, wave %; chapter title; music
constexpr RegionRow kRegions[] = {
    {0, BGForest1, BGTimeCo(0),
     {20, 20}, {90, 150}, {80, 100}, {180, 180}, {5, 10}, {40, 40}, {80, 80}, {8, 30}, {82, 100},
     {"[g]제1장[/]  숲의 수호자", "[g]第1章[/]  森の守護者", "[g]Chapter 1[/] Guardians of the Forest"},
     "Sound/bgm_shop.mp3"},
    // Region 1 has no boom-up stage; its boom-up values are the definition's defaults.
    {1, BGForest2, BGTimeCo(0),
     {20, 30}, {80, 100}, {100, 100}, {100, 100}, {5, 5}, {120, 120}, {100, 100}, {8, 8}, {85, 85},
     {"[g]제2장[/]  마음과 마음", "[g]第2章[/]  心と心", "[g]Chapter 2[/] Hearts and hearts"},
     "Sound/bgm_desert.mp3"},
    {2, BGCity, BGTimeCo(3),
     {15, 40}, {70, 200}, {100, 100}, {60, 120}, {10, 20}, {13, 19}, {85, 90}, {8, 8}, {85, 100},
     {"[g]제3장[/]  어둠의 시대", "[g]第3章[/]  闇の時代", "[g]Chapter 3[/] Age of Darkness"},
     "Sound/bgm_city.mp3"},
    {3, BGForest2, BGTimeCo(1),
     {20, 30}, {65, 115}, {100, 100}, {60, 120}, {10, 18}, {12, 30}, {90, 95}, {8, 12}, {85, 100},
     {"[g]제4장[/]  영웅 전쟁", "[g]第4章[/]  英雄戦争", "[g]Chapter 4[/] War of heroes"},
     "Sound/bgm_dungeon.mp3"},
    {4, BGDesert, BGTimeCo(0),
     {5, 25}, {45, 100}, {75, 100}, {15, 100}, {3, 10}, {16, 35}, {55, 95}, {8, 12}, {85, 100},
     {"[g]제5장[/]  야수의 땅", "[g]第5章[/]  獣の土地", "[g]Chapter 5[/] Land of the Beast"},
     "Sound/bgm_factory.mp3"},
    {5, BGDesert, BGTimeCo(5),
     {15, 28}, {50, 90}, {70, 100}, {25, 50}, {4, 15}, {12, 25}, {75, 90}, {8, 10}, {85, 100},
     {"[g]제6장[/]  황무지의 바람", "[g]第6章[/]  荒れ地の風", "[g]Chapter 6[/] Wind of wild"},
     "Sound/bgm_desert.mp3"},
    {6, BGCity, BGTimeCo(8),
     {20, 30}, {45, 100}, {80, 100}, {30, 90}, {6, 15}, {20, 38}, {80, 95}, {7, 8}, {85, 100},
     {"[g]제7장[/]  폭풍의 장", "[g]第7章[/]  嵐の章", "[g]Chapter 7[/] Field of storm"},
     "Sound/bgm_city.mp3"},
    {7, BGFactory, BGTimeCo(7),
     {18, 25}, {42, 100}, {70, 100}, {35, 90}, {4, 18}, {22, 50}, {70, 95}, {7, 10}, {85, 100},
     {"[g]제8장[/]  외계의 침입자", "[g]第8章[/]  外界の侵入者", "[g]Chapter 8[/] Invader from galaxy"},
     "Sound/bgm_dungeon.mp3"},
    {8, BGDungeon, BGTimeCo(9),
     {20, 30}, {47, 100}, {73, 100}, {50, 90}, {8, 20}, {24, 50}, {50, 95}, {7, 20}, {70, 100},
     {"[g]제9장[/]  여신의 저주", "[g]第9章[/]  女神の呪い", "[g]Chapter 9[/] Curse of goddess"},
     "Sound/bgm_dungeon.mp3"},
    {9, BGForest1, BGTimeCo(4),
     {15, 40}, {52, 200}, {45, 100}, {50, 120}, {3, 15}, {24, 145}, {45, 80}, {8, 40}, {60, 100},
     {"[g]제10장[/]  거대한 괴물들", "[g]第10章[/]  巨大な怪物たち", "[g]Chapter 10[/] Giant monsters"},
     "Sound/bgm_desert.mp3"},
};
// The array takes its size from its initializers, so this catches a region added or dropped
// without changing kStageRegions.
static_assert(std::size(kRegions) == kStageRegions);

// regionRowOf uses the region number directly as the array position. A row out of place would
// silently give one region the data of another, so the order is proved at compile time.
constexpr bool regionsInOrder() {
    for (int32_t i = 0; i < kStageRegions; ++i) {
        if (kRegions[i].region != i) return false;
    }
    return true;
}
static_assert(regionsInOrder());

// A named constant rather than a temporary, because chapterTitleOf returns a reference to it.
constexpr Text3 kUnknownChapter{"[g]제-장[/]  언노운", "[g]第-章[/]  アンノウン", "[g]Chapter -[/] Unknown"};
constexpr const char* kUnknownMusic = "Sound/bgm_forest.mp3";

// The value of stage n (0..9) on its way from the gentle end to the hard end.
int32_t ramp(TimingRange range, bool hardIsHigh, int32_t n) {
    // Adding 4 before dividing by 9 rounds to the nearest whole number; ninths never tie. This
    // needs hi >= lo, since division truncates toward zero. Stage 0 gives offset 0 and stage 9 the
    // full width, so both ends are hit exactly. For {90, 150} and n = 5 the offset is (300 + 4) /
    // 9 = 33.
    const int32_t offset = ((range.hi - range.lo) * n + 4) / 9;
    // The offset moves away from the gentle end: up from lo when high is hard, down from hi
    // otherwise. With the offset of 33 above, a low-is-hard range of {90, 150} gives 117.
    return hardIsHigh ? range.lo + offset : range.hi - offset;
}

}  // namespace

const RegionRow* regionRowOf(int32_t region) {
    // Both bounds are tested before indexing, so any int32_t may be passed, and callers must
    // handle null.
    if (region < 0 || region >= kStageRegions) return nullptr;
    return &kRegions[region];
}

const Text3& chapterTitleOf(int32_t region) {
    const RegionRow* row = regionRowOf(region);
    return row ? row->chapterTitle : kUnknownChapter;
}

const char* chapterMusicOf(int32_t region) {
    const RegionRow* row = regionRowOf(region);
    return row ? row->music : kUnknownMusic;
}

SpawnTiming regionTimingRule(const RegionRow& r, int32_t stageNo) {
    // Stage numbers outside 0..9 are held at the nearest end; beyond it, ramp would leave the
    // region's range.
    const int32_t n = stageNo < 0 ? 0 : stageNo > 9 ? 9 : stageNo;
    constexpr bool kHigh = true;
    constexpr bool kLow = false;
    // The values are positional and must follow the field order of SpawnTiming, all of them
    // int32_t, so a swap would still compile. The boom-up values are filled in for every stage,
    // whether or not it has that phase. In region 2, stage 3 gets 40 - (25 x 3 + 4) / 9 = 32 for
    // sec_FirstAppear and 200 - (130 x 3 + 4) / 9 = 157 for tick_Appear.
    return SpawnTiming{
        ramp(r.sec_FirstAppear, kLow, n), ramp(r.tick_Appear, kLow, n),  ramp(r.per_Appear, kHigh, n),
        ramp(r.sec_BoomUpOff, kLow, n),   ramp(r.sec_BoomUpOn, kHigh, n), ramp(r.tick_BoomUp, kLow, n),
        ramp(r.per_BoomUp, kHigh, n),     ramp(r.tick_Wave, kLow, n),     ramp(r.per_Wave, kHigh, n),
    };
}
