#pragma once

#include <cstdint>

#include "content/enums/UnitKind.h"

class UnitSprite;

// What a skill use asks of its battle beyond the units, the grid and the screen: whether the
// battle is under way, the drag previews of summon icons, the versus report of a use, and the BP
// and the soldiers of the summoning skill.
class FieldSkills {
public:
    FieldSkills() = default;
    FieldSkills(const FieldSkills&) = delete;
    FieldSkills& operator=(const FieldSkills&) = delete;

    // True once the ready phase is over (at once in the party mini-game).
    virtual bool hasBattleStarted() const = 0;
    // True for a preview unit shown while the player drags a summon icon.
    virtual bool isSummonPreview(const UnitSprite* unit) const = 0;
    // Tells the versus peer that a player's unit used its skill, when the battle-ready screen
    // beneath is a versus screen; nothing otherwise (against the dummy versus AI nothing reaches
    // the host).
    virtual void sendSkillUseToVS(UnitSprite* unit) = 0;
    // Lane battles: the player's side (mine) or the rival's pays the BP; false, and nothing is
    // paid, when it holds less.
    virtual bool trySpendBP(bool mine, int32_t amount) = 0;
    // Lane battles: a new unit of the kind and level, with a fresh id and full HP and MP, joins a
    // side on the tile (pX, pY) and engages at once (the battle's addUnitCore).
    virtual void addSkillUnit(bool isParty, UnitKind kind, int32_t pX, int32_t pY, int32_t level) = 0;

protected:
    ~FieldSkills() = default;
};
