#pragma once

#include <cstdint>

#include "app/AppTypes.h"

// The damage rules of one hit, free of nodes: the numbers a unit's damageJudge works with and the
// rolls it makes, each roll passed in as the number drawn (r of arc4random() % 100 or % 15, u in
// [0, 1)). Every result is held within int32, whatever a save or a peer put into the attack.
namespace damage_rules {

// int(att x mul), saturated: a huge attack or a grown duel multiplier never overflows.
int32_t scaledAttack(int32_t att, float mul);
// A Galactaus takes d x (1 + 0.2 n) with n opponents alive on its row, truncated.
int32_t galactausDamage(int32_t d, int32_t opponentsOnRow);
// A lane critical: r > 95 (4 of the 100 draws).
bool isLaneCritical(uint32_t r100);
// Twice the damage, saturated.
int32_t criticalDamage(int32_t d);
// A walking attacker adds r percent (r 0..14) against a fixed unit: d + r x d / 100, truncated.
int32_t fixedTargetDamage(int32_t d, uint32_t r15);
// A duel instant kill takes a quarter to a half of the current HP: hp x u / 4 + floor(hp / 4).
int32_t duelInstantKillDamage(int32_t hp, float u);
// The tier difference t = 8 x (attacker's tier - hit unit's tier), -40 .. 40 for real tiers.
int32_t tierStep(UnitTier attackerTier, UnitTier hitTier);
// d x (1 + t / 100), truncated. Computed exactly (d x (100 + t) / 100 in 64 bits), so 100
// damage two tiers up is 116; single or double precision each truncate some exact products
// one lower. Never below 0.
int32_t tierDamage(int32_t d, int32_t t);
// The status and the reaction of a hit are kept unless r > t + 50: with probability (t + 51) %.
bool keepsStatus(uint32_t r100, int32_t t);
// Percent chance not to flinch: the poise, 5 more for the player's units; -1 (always flinch)
// when the hit kept its status, and in a duel for a unit that is not ready.
int32_t noFlinchChance(int32_t poise, bool isParty, bool isStatusKept, bool isDuelNotReady);
// A flinch when r > chance.
bool flinches(uint32_t r100, int32_t chance);
// Score the rival gets for a player's unit of the tier falling in a versus battle: (tier x 0.5 + 1) x 100.
int32_t fallenScore(UnitTier tier);

}  // namespace damage_rules
