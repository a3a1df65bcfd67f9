/*
 * Puts hit effects on the screen as nodes that the caller need not look after. The spark and
 * critical methods first roll against the number of units on the field, then take picture and plan
 * from the hit effect rules, build the sprites, add them to the stage and start one sequence that
 * ends in removal. The critical and wall hits are put together from the smaller effects, which
 * roll again for themselves. Wall particles run no sequence and rely on their auto-remove flag
 * instead.
 */
#include "state/effects/HitEffects.h"

#include <cmath>

#include "app/ScreenMetrics.h"
#include "engine/LabelAtlas.h"
#include "engine/ParticleSystem.h"
#include "engine/Random.h"
#include "engine/Sprite.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/JumpBy.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/ScaleBy.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "state/effects/DamageNumberRise.h"
#include "state/effects/DamageNumberRules.h"
#include "state/effects/DigitAtlasText.h"
#include "state/records/PlayerState.h"

namespace {

float fresh01() { return eng::Random::instance().random01(); }

eng::Sprite* additiveSprite(const char* file) {
    eng::Sprite* sprite = eng::Sprite::create(file);
    if (!sprite) return nullptr;
    sprite->setBlendFunc(eng::BlendFunc::ADDITIVE);
    sprite->setAnchorPoint({0.5f, 0.5f});
    // Starts invisible, because the second spark of each pair waits 0.1 s before its fade-in and
    // must not show until then.
    sprite->setOpacity(0);
    return sprite;
}

}  // namespace

void HitEffects::viewNormalDamEff(bool behind, eng::Vec2 pos, float strength) {
    // Leaving before the sound keeps a skipped spark silent as well.
    if (drawHitEffectThinned(HitEffect::NormalSpark, stage_.state.cnt_UnitsOnField)) return;
    stage_.playEffect("Sound/eff_monatt.mp3");
    addSpark(EffectArt::NormalSpark, SparkRow::NormalSpark1, behind, pos, strength);
    addSpark(EffectArt::NormalSpark, SparkRow::NormalSpark2, behind, pos, strength);
}

void HitEffects::viewCritical(bool behind, eng::Vec2 pos, float strength) {
    if (drawHitEffectThinned(HitEffect::Critical, stage_.state.cnt_UnitsOnField)) return;
    // The streaks roll again under their own rule, so the banner can appear without them. At 40
    // units the streaks are skipped for every draw, while the critical roll still lets 5 of 30
    // remainders through.
    viewPureCriticalEff(behind, pos, strength);
    addCriticalBanner(behind, pos, strength);
}

void HitEffects::viewPureCriticalEff(bool behind, eng::Vec2 pos, float strength) {
    if (drawHitEffectThinned(HitEffect::StreakBurst, stage_.state.cnt_UnitsOnField)) return;
    addSpark(EffectArt::CriticalStreak, SparkRow::Streak1, behind, pos, strength);
    addSpark(EffectArt::CriticalStreak, SparkRow::Streak2, behind, pos, strength);
}

void HitEffects::viewDamEff_WallPos(bool behind, eng::Vec2 pos) {
    const float s = stage_.s();
    const int z = hit_effect::zOrder(behind);
    const eng::Vec2 at{pos.x - 200.0f * s, pos.y + 80.0f * s};
    // Added without a roll, so a crowded field that skips the sparks below still gets the
    // particles of a wall hit.
    addWallParticle("Effect/Particle/dragonbress4.plist", 2.0f * s, at, z);
    addWallParticle("Effect/Particle/explosion_02.plist", s, at, z);
    viewNormalDamEff(behind, pos, 2.0f);
    viewPureCriticalEff(behind, pos, 2.0f);
    stage_.playEffect("Sound/eff_bomb.mp3");
}

void HitEffects::createDamageWithNum(int32_t damage, eng::Vec2 unitPos, float unitHalfHeight, bool isParty) {
    const float s = stage_.s();
    const DamageNumberStyle style = DamageNumberStyle::of(isParty, stage_.metrics.wide, s, stage_.state.curBtType);
    // A digit atlas draws digits only: a negative damage shows as "0".
    eng::LabelAtlas* label =
        eng::LabelAtlas::create(digitAtlasText(damage), *style.atlas, style.cellWidth, style.cellHeight, '0');
    if (!label) return;
    label->setScale(style.scale);
    // With the anchor at the bottom centre, the number stands on the chosen point instead of being
    // centred on it.
    label->setAnchorPoint({0.5f, 0.0f});
    const eng::Vec2 at{unitPos.x, unitPos.y + std::trunc(unitHalfHeight)};
    label->setPosition(at);
    stage_.add(label, damage_number::kZ);

    // The jump height is drawn anew for each number, so hits on the same unit can follow different
    // arcs.
    label->runAction(DamageNumberRise::create(style.jumpTime, style.fadeTime, at, DamageNumberStyle::jumpHeight(s, fresh01())));
}

void HitEffects::opt_AllEffect() {
    // Four screen sizes out on both axes. The calls below keep their thinning and their sounds;
    // with 10 units or fewer on the field none of them is skipped.
    const eng::Vec2 offScreen{4.0f * stage_.width(), 4.0f * stage_.height()};
    viewNormalDamEff(true, offScreen, 1.0f);
    viewCritical(true, offScreen, 1.0f);
    viewDamEff_WallPos(true, offScreen);
}

void HitEffects::addSpark(EffectArt art, SparkRow row, bool behind, eng::Vec2 pos, float strength) {
    const float s = stage_.s();
    // Each spark rolls its own picture, so the two of a pair may differ. The plan needs the scale
    // that belongs to the chosen picture.
    const EffectPicture picture = pickEffectPicture(art, stage_.metrics.wide, s, fresh01());
    const SparkPlan plan = makeSparkPlan(row, picture.scale, strength, SparkDraws::draw());
    eng::Sprite* spark = additiveSprite(picture.file);
    if (!spark) return;
    spark->setPosition(pos.x, pos.y + hit_effect::kSparkRise * s);
    spark->setScaleX(plan.initScaleX);
    spark->setScaleY(plan.initScaleY);
    spark->setRotation(plan.startAngle);
    spark->setFlippedX(plan.flippedX);
    stage_.add(spark, hit_effect::zOrder(behind));

    auto* flare = eng::Spawn::create(eng::FadeIn::create(plan.timeA), eng::RotateBy::create(plan.timeA, 0.8f * plan.rotation),
                                     eng::ScaleTo::create(plan.timeA, plan.targetScaleX, plan.targetScaleY), nullptr);
    // The remaining fifth of the turn: with R = 40 degrees the flare turns 32 and this phase 8. In
    // each row rotateTimeB is shorter than timeB, so the spark stops turning before it has faded
    // out.
    auto* fade = eng::Spawn::create(eng::FadeOut::create(plan.timeB), eng::RotateBy::create(plan.rotateTimeB, 0.2f * plan.rotation),
                                    eng::ScaleBy::create(plan.timeB, plan.scaleByB), nullptr);
    spark->runAction(eng::Sequence::create(eng::DelayTime::create(plan.delay), flare, fade, removalStep(), nullptr));
}

void HitEffects::addCriticalBanner(bool behind, eng::Vec2 pos, float strength) {
    const float s = stage_.s();
    // The banner has no alternative picture, so the 0 passed as the draw has no effect and no
    // random number is spent.
    const EffectPicture picture = pickEffectPicture(EffectArt::CriticalBanner, stage_.metrics.wide, s, 0.0f);
    const float m = criticalBannerScale(picture.scale, strength);
    eng::Sprite* banner = additiveSprite(picture.file);
    if (!banner) return;
    banner->setPosition(pos.x, pos.y + hit_effect::kBannerRise * s);
    stage_.add(banner, hit_effect::bannerZOrder(behind));

    // At screen scale 1 the banner starts 420 above the hit, lands 60 lower at 360 and then drifts
    // up to 372. A spawn lasts as long as its longest part, so the whole run takes 0.25 + 0.1 +
    // 0.5 = 0.85 s.
    auto* pop = eng::Spawn::create(eng::FadeIn::create(0.05f), eng::JumpBy::create(0.25f, {0.0f, -60.0f * s}, 140.0f * s, 1),
                                   eng::ScaleTo::create(0.25f, 1.8f * m), nullptr);
    auto* drift = eng::Spawn::create(eng::MoveBy::create(0.3f, {0.0f, 12.0f * s}), eng::FadeOut::create(0.5f), nullptr);
    banner->runAction(eng::Sequence::create(pop, eng::ScaleTo::create(0.1f, 1.5f * m), drift, removalStep(), nullptr));
}

void HitEffects::addWallParticle(const char* file, float scale, eng::Vec2 at, int z) {
    eng::ParticleSystem* burst = eng::ParticleSystem::create(file);
    if (!burst) return;
    burst->setScale(scale);
    burst->setAutoRemoveOnFinish(true);
    burst->setPosition(at);
    stage_.add(burst, z);
}
