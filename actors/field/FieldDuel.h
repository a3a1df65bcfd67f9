#pragma once

#include <cstdint>

#include "content/enums/UnitKind.h"

class UnitSprite;

// The duel screen as its units see it: the unit the player commands, the queue of AI turns,
// the attack button and the unit-status widget. The duel screen implements it beside the
// battle view; a duel unit finds it through its battle.
class FieldDuel {
public:
    FieldDuel() = default;
    FieldDuel(const FieldDuel&) = delete;
    FieldDuel& operator=(const FieldDuel&) = delete;

    // The unit the player commands, or null.
    virtual UnitSprite* getMyControlUnit() const = 0;
    // The unit the player commands from now on; null leaves the player none.
    virtual void setMyControlUnit(UnitSprite* unit) = 0;
    // Ends the unit's AI turn, so the next may begin; nothing when the turn is another's.
    virtual void releaseAIControlOf(const UnitSprite* unit) = 0;
    // Appends the unit to the queue of units waiting for an AI turn, in order of arrival.
    virtual void joinTurnQueue(UnitSprite* unit) = 0;
    // True while the unit waits in the queue.
    virtual bool isInTurnQueue(const UnitSprite* unit) const = 0;
    // Takes the unit out of the queue of units waiting for an AI turn.
    virtual void leaveTurnQueue(const UnitSprite* unit) = 0;
    // The attack button is ready at once.
    virtual void readyAttackButton() = 0;
    // The unit-status widget shows the commanded unit's values again.
    virtual void refreshUnitStatus() = 0;
    // A unit of the kind and level joins a side (refused when the side has three live units).
    virtual void addUnit(bool mine, UnitKind kind, int32_t level, bool fadeToMiddle) = 0;

protected:
    ~FieldDuel() = default;
};
