// BattleBaseLayer's field effects that skills start: the two explosions and the earthquake.
#include "battle/field/BattleBaseLayer.h"
#include "engine/Actions.h"
#include "engine/ParticleSystem.h"
#include "engine/skeleton/SkeletonNode.h"

// Shows explosions and shakes the field. Both explosion methods only choose sizes and spread, and
// addBoomEffect builds the skeleton and the sparks from them. Each of the two parts is added only
// if it could be created, and the sound plays either way. The nodes remove themselves when done,
// so no caller has to keep or clear them.
void BattleBaseLayer::view3xBoomEff_Pos(eng::Vec2 pos) {
    addBoomEffect(pos, 1.0f, 2 * getScreenScale(), eng::Vec2(120, 20), true);
}

void BattleBaseLayer::view5xBoomEff_Pos(eng::Vec2 pos) {
    addBoomEffect(pos, 2.5f, getScreenScale(), eng::Vec2(200, 20), false);
}

void BattleBaseLayer::addBoomEffect(eng::Vec2 pos, float skeletonScale, float nodeScale, eng::Vec2 particleVariance,
                                    bool particleZFromOwnY) {
    const float s = getScreenScale();
    // The depth is taken 22 units below pos, and this offset is not scaled by s, unlike the 44
    // used for the sparks.
    const int boomZ = grid_rules::fieldBandZ(pos.y - 22, s);
    if (eng::SkeletonNode* boom = eng::SkeletonNode::create("Effect/SpnEff/01_explo_1/skeleton.json",
                                                            "Effect/SpnEff/01_explo_1/skeleton.atlas", skeletonScale)) {
        boom->setScale(nodeScale);
        boom->setPosition(pos);
        boom->setAnimation(0, "explo", false);
        addChild(boom, boomZ);
        // Detaches the skeleton after two thirds of a second. The closing nullptr ends the action
        // list and must stay last.
        boom->runAction(eng::Sequence::create(eng::DelayTime::create(0.6666667f), eng::RemoveSelf::create(), nullptr));
    }
    if (eng::ParticleSystem* sparks = eng::ParticleSystem::create("Effect/Particle/explosion_02.plist")) {
        sparks->setScale(2 * s);
        sparks->setAutoRemoveOnFinish(true);
        sparks->setDuration(0.2f);
        sparks->setPosVar(particleVariance);
        sparks->setPosition(pos + eng::Vec2(0, -44 * s));
        // With s = 1 and pos.y = 200 the sparks' own depth comes from y 156, while boomZ comes
        // from y 178.
        addChild(sparks, particleZFromOwnY ? grid_rules::fieldBandZ(sparks->getPositionY(), s) : boomZ);
    }
    playEffectSound("Sound/eff_trap_02.mp3");
}

void BattleBaseLayer::runEarthquakeEff() {
    // The scales are absolute targets for the whole layer, children included. The last step must
    // be 1.0, or the field would stay resized after the 0.6 s.
    runAction(eng::Sequence::create(eng::ScaleTo::create(0.1f, 1.1f), eng::ScaleTo::create(0.1f, 0.98f),
                                    eng::ScaleTo::create(0.1f, 1.0f), eng::ScaleTo::create(0.1f, 1.05f),
                                    eng::ScaleTo::create(0.1f, 0.99f), eng::ScaleTo::create(0.1f, 1.0f), nullptr));
}
