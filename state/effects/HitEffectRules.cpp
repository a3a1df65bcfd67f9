/*
 * Works out the numbers of the hit effects and leaves the sprites to its callers. Constant tables,
 * chosen by enum, hold the thinning rules, the pictures and the spark shapes; small functions
 * combine them with screen scale, hit strength and random draws. The scale from pickEffectPicture
 * feeds makeSparkPlan or criticalBannerScale, so the picture has to be chosen first. Only
 * drawHitEffectThinned and SparkDraws::draw touch the random source; the other functions give the
 * same result for the same input.
 */
#include "state/effects/HitEffectRules.h"

#include <algorithm>

#include "engine/Random.h"

namespace {

// Up to offset units nothing is skipped; from modulus + offset units everything is. With {40, 10},
// 10 units never thin, 30 units skip 20 of the 40 remainders and 50 units skip them all.
struct ThinningRule {
    uint32_t modulus;
    uint32_t offset;
};

constexpr ThinningRule thinningRuleOf(HitEffect effect) {
    switch (effect) {
        case HitEffect::NormalSpark: return {40, 10};
        case HitEffect::Critical: return {30, 15};
        case HitEffect::StreakBurst: return {30, 10};
    }
    return {40, 10};
}

struct ArtRow {
    const char* alternative;  // null: no roll
    float alternativeScale;   // times s
    const char* fullSize;
    const char* halfSize;
};

constexpr ArtRow artRowOf(EffectArt art) {
    switch (art) {
        case EffectArt::NormalSpark:
            return {"Effect/dameff_03.png", 1.0f, "Effect/dameff_nor-ipadhd.png", "Effect/dameff_nor-hd.png"};
        case EffectArt::CriticalStreak:
            return {"Effect/critical_02.png", 2.0f, "Effect/critical-ipadhd.png", "Effect/critical-hd.png"};
        case EffectArt::CriticalBanner:
            return {nullptr, 0.0f, "Effect/criticalmsg-ipadhd.png", "Effect/criticalmsg-hd.png"};
    }
    return {nullptr, 0.0f, "", ""};
}

// A target scale: m x mFactor + u x m x umFactor + constant.
struct TargetTerm {
    float mFactor;
    float umFactor;
    // Added unscaled, so it weighs more when the picture scale is small.
    float constant;
    float of(float m, float u) const { return m * mFactor + u * m * umFactor + constant; }
};

struct SparkRowData {
    float initX, initY;     // times m
    float angleSpan;        // start angle = span x u
    float rotationSpan;     // R = span x u
    bool flippedX;
    float delay, timeA;
    TargetTerm tx, ty;
    float timeB, rotateTimeB;
    float scaleByB;
    bool scaleByTimesM;     // phase B scales by scaleByB x m
    float artFactor;        // m = picture scale x this
};

//                      init x, y    angle  R      flip   delay a      tx                  ty                  b     b'         k     xm     art
constexpr SparkRowData kNormal1{0.3f, 1.0f, 360.f, 80.f,  false, 0.0f, 0.2f,  {0.5f, 0.6f, 0.f},  {0.7f, 0.8f, 0.f},  0.45f, 0.225f,     1.2f, false, 1.5f};
constexpr SparkRowData kNormal2{1.0f, 0.6f, 0.f,   -30.f, true,  0.1f, 0.25f, {0.f, 0.8f, 0.8f},  {0.f, 0.6f, 0.6f},  0.5f,  1.f / 3.f,  1.2f, false, 1.5f};
constexpr SparkRowData kStreak1{0.1f, 1.0f, 360.f, 80.f,  false, 0.0f, 0.2f,  {0.f, 1.0f, 0.15f}, {0.f, 1.7f, 1.0f},  0.4f,  0.32f,      1.2f, false, 1.0f};
constexpr SparkRowData kStreak2{1.0f, 0.6f, 0.f,   -30.f, true,  0.1f, 0.1f,  {0.f, 2.9f, 0.5f},  {0.f, 2.0f, 0.3f},  0.4f,  0.32f,      1.2f, true,  1.0f};

constexpr const SparkRowData& sparkRowOf(SparkRow row) {
    switch (row) {
        case SparkRow::NormalSpark1: return kNormal1;
        case SparkRow::NormalSpark2: return kNormal2;
        case SparkRow::Streak1: return kStreak1;
        case SparkRow::Streak2: return kStreak2;
    }
    return kNormal1;
}

// Zero at neutral strength; 2.0 adds 0.2 and 0.5 takes away 0.1.
float strengthGrowth(float strength) { return (strength - 1.0f) / 5.0f; }

}  // namespace

bool isHitEffectThinned(HitEffect effect, uint32_t r, int32_t cntUnitsOnField) {
    const ThinningRule rule = thinningRuleOf(effect);
    // The cast turns a negative count into a huge number, which thins the effect for every r.
    return (r % rule.modulus) + rule.offset < static_cast<uint32_t>(cntUnitsOnField);
}

bool drawHitEffectThinned(HitEffect effect, int32_t cntUnitsOnField) {
    return isHitEffectThinned(effect, eng::Random::instance().arc4random(), cntUnitsOnField);
}

EffectPicture pickEffectPicture(EffectArt art, bool wide, float s, float u) {
    const ArtRow row = artRowOf(art);
    // An even split: u = 0.49 takes the alternative, u = 0.5 does not. Below, the half-size
    // picture gets twice the scale to match the full-size one on screen.
    if (row.alternative && u * 100.0f < 50.0f) return {row.alternative, row.alternativeScale * s};
    return wide ? EffectPicture{row.fullSize, s} : EffectPicture{row.halfSize, 2.0f * s};
}

SparkDraws SparkDraws::draw() {
    eng::Random& random = eng::Random::instance();
    // Separate statements fix the drawing order; as arguments of one function call, their order
    // would be left to the compiler.
    SparkDraws u;
    u.angle = random.random01();
    u.rotation = random.random01();
    u.targetX = random.random01();
    u.targetY = random.random01();
    return u;
}

SparkPlan makeSparkPlan(SparkRow row, float pictureScale, float strength, const SparkDraws& u) {
    const SparkRowData& d = sparkRowOf(row);
    const float m = pictureScale * d.artFactor;
    SparkPlan plan;
    plan.initScaleX = d.initX * m;
    plan.initScaleY = d.initY * m;
    plan.startAngle = d.angleSpan * u.angle;
    plan.rotation = d.rotationSpan * u.rotation;
    plan.flippedX = d.flippedX;
    plan.delay = d.delay;
    plan.timeA = d.timeA;
    // The floor keeps phase A growing on both axes, whatever the draw. NormalSpark1 at picture
    // scale 1 and strength 1 has m = 1.5 and a start height of 1.5; with u = 0 the height term
    // gives only 1.05, so the floor of 1.65 is used.
    plan.targetScaleX = std::max(d.tx.of(m, u.targetX) + strengthGrowth(strength), 1.1f * plan.initScaleX);
    plan.targetScaleY = std::max(d.ty.of(m, u.targetY) + strengthGrowth(strength), 1.1f * plan.initScaleY);
    plan.timeB = d.timeB;
    plan.rotateTimeB = d.rotateTimeB;
    // Of the four rows only Streak2 ties this factor to m: at picture scale 2 it scales by 2.4,
    // the others by 1.2.
    plan.scaleByB = d.scaleByTimesM ? d.scaleByB * m : d.scaleByB;
    return plan;
}

float criticalBannerScale(float pictureScale, float strength) {
    return pictureScale * 1.5f + strengthGrowth(strength);
}
