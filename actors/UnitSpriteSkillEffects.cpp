// What a skill use does at its hit frame: the look-up of the type's effect, the reach of the area
// skills, and the visual extras that start with the skill animation (the foxes' heal particle,
// the beams).
#include "actors/BattleField.h"
#include "actors/UnitSprite.h"
#include "actors/field/FieldTile.h"
#include "actors/skills/SkillRules.h"
#include "actors/skills/SkillTable.h"
#include "engine/Actions.h"
#include "engine/Log.h"
#include "engine/ParticleSystem.h"
#include "engine/Sprite.h"

namespace {

// Turns frame counts of the animations into seconds: a hit at frame 45 comes after 1.5 s.
constexpr float kFramesPerSecond = 30.0f;
constexpr int kHealParticleZ = 1707;

// A beam sprite: its picture and its scales from the start to the end of its stretch.
struct BeamLook {
    const char* picture;
    float startScale;
    // Length and thickness differ here, while startScale applies to both: the energy beam goes
    // from 1 by 1 to 13.5 by 0.1, thinning as it lengthens.
    eng::Vec2 endScale;
};
constexpr BeamLook kEnergyBeam{"ObbImg/Bullet/eff_energybeam.png", 1.0f, {13.5f, 0.1f}};
constexpr BeamLook kThunderBeam{"ObbImg/Bullet/eff_thunder.png", 4.0f, {13.5f, 0.56f}};
constexpr BeamLook kPlasmaBeam{"ObbImg/Bullet/eff_plabeam.png", 1.0f, {13.5f, 0.14f}};

// The beam of a caster, stretching along its row toward its opponents, on the given battle.
void showBeam(const UnitSprite& caster, BattleField* battle, const BeamLook& look) {
    if (!battle) return;
    eng::Sprite* beam = eng::Sprite::create(look.picture);
    if (!beam) return;
    const float s = caster.screenScale;
    // The beam starts partway out from the caster's position: with a halfWidth of 100 and a
    // screenScale of 1 it is 50 to the side.
    const eng::Vec2 o(static_cast<float>(caster.halfWidth) * 0.5f * s, static_cast<float>(caster.halfHeight()) * 0.48f * s);
    beam->setBlendFunc(eng::BlendFunc::ADDITIVE);
    if (caster.isParty) {
        // Anchored at its left end, the beam grows only to the right; the other side mirrors both
        // anchor and offset to grow left.
        beam->setAnchorPoint(eng::Vec2(0.0f, 0.5f));
        beam->setPosition(caster.getPosition() + o);
    } else {
        beam->setAnchorPoint(eng::Vec2(1.0f, 0.5f));
        beam->setPosition(caster.getPosition() + eng::Vec2(-o.x, o.y));
    }
    beam->setScale(look.startScale * s);
    // Stretch and fade take 0.4 s together, then the sprite removes itself, so no one has to keep
    // track of it.
    beam->runAction(eng::Sequence::create(eng::ScaleTo::create(0.2f, look.endScale.x * s, look.endScale.y * s),
                                          eng::FadeOut::create(0.2f), eng::RemoveSelf::create(), nullptr));
    const float y = beam->getPositionY();
    // The order value falls as y rises, so beams lower on the screen get a higher one: at
    // screenScale 1, y = 422 gives 1500.
    battle->addToField(beam, static_cast<int>(1600.0f - (y - 22.0f) / (4.0f * s)));
    battle->playEffectSound("Sound/eff_laser.mp3");
}

}  // namespace

// Called by the sequence in runSkillAction at the hit frame; the function found for skType gets
// this unit as its caster.
void UnitSprite::runSkillEffect_Per_SkType() {
    eng::log("runSkillEffect_Per_SkType 호출");
    skillEffectOf(skType)(*this);
}

bool UnitSprite::isDamageRangeBySkill(UnitSkType type, const FieldTile* casterTile, const FieldTile* targetTile) {
    // A duel ignores the tiles: the answer is true unless this unit is avoiding and has moved far
    // enough from pos_Home.
    if (btType == BtType::Duel) return !isSuccessAvoid_Distance(true, pos_Home);
    if (!casterTile || !targetTile) return false;
    return skill_rules::isInLaneSkillRange(type, {casterTile->pX, casterTile->pY}, {targetTile->pX, targetTile->pY},
                                           isParty);
}

void UnitSprite::runSkillEffect_Case_Mon() {
    const float a = static_cast<float>(fr_AttImp) / kFramesPerSecond;
    // Queues one extra on actionNode, so a stopAllActions there, as at the start of
    // runSkillAction, also cancels extras still waiting. Delay and pause add up to a.
    const auto after = [this](float delay, float pause, void (UnitSprite::*extra)()) {
        actionNode->runAction(eng::Sequence::create(eng::DelayTime::create(delay),
                                                    eng::CallFunc::create([this, extra] { (this->*extra)(); }),
                                                    eng::DelayTime::create(pause), nullptr));
    };
    // Chosen by unit kind, not by skill type. With fr_AttImp at 48, a is 1.6 s: the particle
    // starts at 1.4 s and the pause fills the last 0.2 s.
    if (unitKind == static_cast<int32_t>(UnitKind::Gumiho) || unitKind == static_cast<int32_t>(UnitKind::Fox)) {
        eng::log("UnitSprite::runSkillEffect_Case_Mon = 구미호 케이스");
        after(a * 7 / 8, a / 8, &UnitSprite::skEff_Selfcure);
    }
    if (skType == UnitSkType::BeamLaser && battleBaseLayer) after(a * 0.99f, a * 0.01f, &UnitSprite::skEff_Energybeam);
    if (skType == UnitSkType::BeamDestruction && battleBaseLayer) after(a * 0.99f, a * 0.01f, &UnitSprite::skEff_Plabeam);
    // Tests battleLayer, unlike the two beams above, because skEff_Thunderbeam shows its beam
    // there.
    if (skType == UnitSkType::BeamLightning && battleLayer) after(a * 0.99f, a * 0.01f, &UnitSprite::skEff_Thunderbeam);
}

// Visual only, no HP changes here. As a child of the unit the particle moves with it, and it
// removes itself when finished.
void UnitSprite::skEff_Selfcure() {
    eng::log("skEff_Selfcure 호출");
    eng::ParticleSystem* heal = eng::ParticleSystem::create("Effect/Particle/heal.plist");
    if (!heal) return;
    heal->setScale(2.0f * screenScale);
    heal->setAutoRemoveOnFinish(true);
    heal->setPosition(eng::Vec2(0.0f, static_cast<float>(halfHeight() / 2)));
    addChild(heal, kHealParticleZ);
}

void UnitSprite::skEff_Energybeam() { showBeam(*this, battleBaseLayer, kEnergyBeam); }

void UnitSprite::skEff_Thunderbeam() { showBeam(*this, battleLayer, kThunderBeam); }

void UnitSprite::skEff_Plabeam() { showBeam(*this, battleBaseLayer, kPlasmaBeam); }
