#pragma once

#include <cstdint>

#include "engine/Vec2.h"

class UnitSprite;

// What a unit of a lane battle asks of its battle beyond the units and the grid: the magic
// ports and the wall at the ends of the rows, the hold-line mission, the versus result and
// score, and the level of a fallen enemy that goes back into the ready queue.
class FieldLane {
public:
    FieldLane() = default;
    FieldLane(const FieldLane&) = delete;
    FieldLane& operator=(const FieldLane&) = delete;

    // Spends the live magic port of the row of the player (isMine) or of the versus rival,
    // which kills the units on its edge tile; false when the row has no live port.
    virtual bool isTry_DestroyMagicPort(bool isMine, int32_t row) = 0;
    // The wall loses one point, never going below 0; at 0 the battle is lost.
    virtual void hitWall() = 0;
    // True in a versus battle against the dummy versus AI.
    virtual bool isRivalDummyAI() const = 0;
    // A player's unit reached an empty rival row against the dummy versus AI: the battle ends
    // as the player's win.
    virtual void winVersusAtRowEnd() = 0;
    // The column that enemies must not reach while a hold-line mission holds; -1 when no
    // hold-line mission runs or it has already failed.
    virtual int32_t getHeldLine_pX() const = 0;
    // An enemy reached the hold line: the mission fails.
    virtual void failToMissionHoldLine() = 0;
    // A player's unit fell to a rival unit in a versus battle: the battle keeps the point where
    // it fell and sends the rival's score to the peer; false when the battle has no link to the
    // peer to send it through.
    virtual bool sendFallenScoreToVS(eng::Vec2 position, int32_t score, UnitSprite* attacker) = 0;
    // The level of a fallen enemy going back into the ready queue: 1, or the stage's enemy
    // level in an infinite run.
    virtual int32_t getRecycledEnemyLevel() const = 0;

protected:
    ~FieldLane() = default;
};
