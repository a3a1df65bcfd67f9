#pragma once

class UnitSprite;

// The skill effects by family, each carried out on the caster at its hit frame. Types of one
// shape share a function that reads the caster's skType.
namespace skills {

// Types without an effect here (none, rebirth, 36): the range error is logged.
void noEffect(UnitSprite& caster);

// Production (SkillsProduction.cpp): bread, small meat.
void produceFood(UnitSprite& caster);

// Heal and buff (SkillsHealBuff.cpp).
void selfHeal(UnitSprite& caster);
void healAllies(UnitSprite& caster);
void buffAllies(UnitSprite& caster);
void buffRow(UnitSprite& caster);
void weakenRow(UnitSprite& caster);

// Summons (SkillsSummons.cpp): soldiers.
void summonSoldiers(UnitSprite& caster);

// Shots (SkillsShots.cpp): a projectile of the type's kind and range, on one or three rows.
void launchShot(UnitSprite& caster);

// Area effects (SkillsArea.cpp): the beams along the row, the earthquake, the blasts.
void beam(UnitSprite& caster);
void earthquake(UnitSprite& caster);
void blast(UnitSprite& caster);

// Status (SkillsStatus.cpp): stone gaze, freezing, jail.
void stoneGaze(UnitSprite& caster);
void freezing(UnitSprite& caster);
void jail(UnitSprite& caster);

// Strikes on the target (SkillsStrikes.cpp).
void strikeTarget(UnitSprite& caster);
void xenoStrike(UnitSprite& caster);
void eat(UnitSprite& caster);
void kick(UnitSprite& caster);
void footPress(UnitSprite& caster);
void claw(UnitSprite& caster);

}  // namespace skills
