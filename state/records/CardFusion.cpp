/*
 * Fuses two cards into a new one. The result is filled from the roster for the fused kind, then
 * raised by steps derived from both parents' levels. The parents are only read.
 */
#include <algorithm>

#include "content/roster/UnitRoster.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "state/records/CardData_MEM.h"
#include "state/records/UnitLevelUp.h"

namespace {

// Steps that take a stat from its level towards fusionLevelSteps without passing its cap.
int32_t stepsWithinCap(int32_t steps, int32_t level, int32_t cap) {
    // Needs steps of at least 0, which fusionLevelSteps guarantees. Cap 10, level 1 and 10 steps
    // leave 9; a level already at or above its cap gets 0.
    return static_cast<int32_t>(std::clamp<int64_t>(int64_t{cap} - level, 0, steps));
}

}  // namespace

int32_t CardData_MEM::fusionLevelSteps(int32_t levelA, int32_t levelB, int32_t bonus, int32_t cap) {
    // Levels 7 and 8 with bonus 3 give 7 + 3 = 10, or 9 under a cap of 9.
    const int64_t n = (int64_t{levelA} + levelB) / 2 + bonus;
    return static_cast<int32_t>(std::max<int64_t>(0, std::min<int64_t>(n, cap)));
}

CardData_MEM* CardData_MEM::getFusion(const CardData_MEM* a, const CardData_MEM* b) {
    if (!a || !b) {
        eng::log("Fusion refused: a source card is missing");
        return nullptr;
    }
    const int32_t kind = fusedKindOf(a->unitKind, b->unitKind);
    CardData_MEM* card = create();
    if (!card) return nullptr;
    // Must come before the kind is set, since it resets the kind to -1, and before the fill, which
    // refuses a card that is not empty.
    card->setValueEmpty();
    card->unitKind = kind;
    card->fillFromRosterIfEmpty();

    // Drawn once, so all five stats share the same bonus; parents of different kinds use up no
    // random number.
    const int32_t bonus = a->unitKind == b->unitKind ? static_cast<int32_t>(eng::Random::instance().arc4random() % 4) + 2 : 0;
    auto steps = [&](int32_t CardData_MEM::*level, int32_t CardData_MEM::*cap) {
        const int32_t n = fusionLevelSteps(a->*level, b->*level, bonus, card->*cap);
        return stepsWithinCap(n, card->*level, card->*cap);
    };
    const int32_t hp = steps(&CardData_MEM::lvHP, &CardData_MEM::maxLvHP);
    const int32_t mp = steps(&CardData_MEM::lvMP, &CardData_MEM::maxLvMP);
    const int32_t att = steps(&CardData_MEM::lvAtt, &CardData_MEM::maxLvAtt);
    const int32_t def = steps(&CardData_MEM::lvDef, &CardData_MEM::maxLvDef);
    const int32_t luck = steps(&CardData_MEM::lvLuck, &CardData_MEM::maxLvLuck);
    tryLvUP(*card, hp, mp, att, def, luck);
    // Set after levelling, so that it matches the final maximum.
    card->curHP = card->maxHP;
    return card;
}
