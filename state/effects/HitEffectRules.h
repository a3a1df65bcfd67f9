#pragma once

#include <cstdint>

#include "state/effects/EffectPicture.h"

// The numbers behind the hit sparks, critical hits and wall hits that every battle
// screen shows: thinning on a crowded field, picture choice and each spark sprite's plan.
namespace hit_effect {

constexpr int kZ = 1707;            // every effect sprite
constexpr int kZBehind = -100;      // the off-screen preload, behind every background
constexpr int kBannerZ = 1708;      // the critical banner
constexpr int kBannerZBehind = -99;
constexpr float kSparkRise = 160.0f;   // sparks sit this far (x screen scale) above the hit point
constexpr float kBannerRise = 420.0f;  // the critical banner likewise

inline int zOrder(bool behind) { return behind ? kZBehind : kZ; }
inline int bannerZOrder(bool behind) { return behind ? kBannerZBehind : kBannerZ; }

}  // namespace hit_effect

// The three effects that thin themselves out as the field fills up.
enum class HitEffect { NormalSpark, Critical, StreakBurst };

// Whether the effect is skipped for the draw r with this many units on the field:
// (r mod m) + offset < count, both sides unsigned as the game always compared them.
bool isHitEffectThinned(HitEffect effect, uint32_t r, int32_t cntUnitsOnField);
// Same, drawing r from the game's random source (one arc4random per call).
bool drawHitEffectThinned(HitEffect effect, int32_t cntUnitsOnField);

// The pictures of the hit effects.
enum class EffectArt { NormalSpark, CriticalStreak, CriticalBanner };

// With u x 100 < 50 the art's alternative picture (the banner has none); otherwise the
// full-size picture at s on a wide screen, else the half-size one at 2 s. u in [0, 1).
EffectPicture pickEffectPicture(EffectArt art, bool wide, float s, float u);

// The four spark sprites: two of the normal spark, two of the streak burst.
enum class SparkRow { NormalSpark1, NormalSpark2, Streak1, Streak2 };

// The fresh uniform draws in [0, 1) one spark sprite uses, in drawing order.
struct SparkDraws {
    float angle = 0.0f;
    float rotation = 0.0f;
    float targetX = 0.0f;
    float targetY = 0.0f;
    static SparkDraws draw();
};

// Everything one spark sprite does: start scale and angle, then phase A (fade in, rotate
// 0.8 R, scale to the target) and phase B (fade out, rotate 0.2 R over rotateTimeB, scale
// by scaleByB), after the start delay.
struct SparkPlan {
    float initScaleX = 1.0f;
    float initScaleY = 1.0f;
    float startAngle = 0.0f;
    float rotation = 0.0f;  // R, degrees
    bool flippedX = false;
    float delay = 0.0f;
    float timeA = 0.0f;
    float targetScaleX = 1.0f;
    float targetScaleY = 1.0f;
    float timeB = 0.0f;
    float rotateTimeB = 0.0f;
    float scaleByB = 1.0f;
};

// Plan of a spark sprite drawn at pictureScale (from pickEffectPicture) for a hit of the
// given strength (1.0 neutral). Each target scale grows by (strength - 1) / 5 and is at
// least 1.1 times the start scale on its axis.
SparkPlan makeSparkPlan(SparkRow row, float pictureScale, float strength, const SparkDraws& u);

// Base scale m of the critical banner: picture scale x 1.5 + (strength - 1) / 5. Its
// jump ends at 1.8 m and it settles at 1.5 m.
float criticalBannerScale(float pictureScale, float strength);
