#pragma once

#include <cstdint>

// What a unit asks of the battle it is made for, while it is created and while it is on
// stage. The battle layers implement it; a unit holds a plain link to its battle, which
// outlives it.
class BattleField {
public:
    BattleField() = default;
    BattleField(const BattleField&) = delete;
    BattleField& operator=(const BattleField&) = delete;

    // The battle-speed factor of the battle's timers (1.0, 0.5 or 0.25; 0 before it runs).
    virtual float getCurBatSpdMulti() const = 0;
    // True in a versus battle.
    virtual bool isVSMode() const = 0;
    // True when a unit of either side in this battle already carries the id.
    virtual bool isUnitIdInUse(int32_t theID) const = 0;
    // True once a lane battle is won or lost; its units say nothing more.
    virtual bool isBattleEnded() const = 0;
    // Own plus enemy units on the field; a crowded field thins out the units' quotes.
    virtual int32_t getCntUnitsOnField() const = 0;

protected:
    ~BattleField() = default;
};
