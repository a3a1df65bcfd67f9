#pragma once

#include "tests/actors/FieldFixture.h"

// A running lane battle on the fake field: units enter on tiles with their row ends set as the
// battle sets them, and the battle's frame step drives them.
class LaneFixture : public FieldFixture {
protected:
    static constexpr float kDt = 1.0f / 60.0f;

    // The end of a row for a side: 80 x s beyond the last column of its walking direction, on y.
    eng::Vec2 rowEnd(bool isParty, int32_t row, float y) {
        const float edge = tile(isParty ? 8 : 0, row)->getPosition().x;
        return eng::Vec2(edge + (isParty ? 80.0f : -80.0f) * kScale, y);
    }

    // A unit of the kind fully appeared on a tile, in its side's list, walking toward its row end.
    UnitSprite* enter(UnitKind kind, bool isParty, int32_t column, int32_t row) {
        UnitSprite* u = place(kind, isParty, column, row);
        u->pos_Walk = rowEnd(isParty, row, u->getPositionY());
        return u;
    }

    // One frame of the battle: the first fallen unit leaves its list and the field and nothing
    // else acts; otherwise every enemy, then every player's unit steps. Then the engine's frame.
    void laneFrame() {
        if (!removeFallen()) {
            for (eng::RefVector<UnitSprite>* side : {&field.enemies, &field.mine}) {
                for (std::size_t i = 0; i < side->size(); ++i) {
                    UnitSprite* u = side->at(i);
                    u->doAction(kDt, u->pos_Walk);
                }
            }
        }
        frames(1);
    }
    void laneFrames(int n) {
        for (int i = 0; i < n; ++i) laneFrame();
    }
    void laneSeconds(float s) { laneFrames(static_cast<int>(s * 60.0f + 0.5f)); }

private:
    bool removeFallen() {
        for (eng::RefVector<UnitSprite>* side : {&field.enemies, &field.mine}) {
            for (std::size_t i = 0; i < side->size(); ++i) {
                UnitSprite* u = side->at(i);
                if (!u->is_Died) continue;
                u->removeFromParent();
                side->erase(i);
                return true;
            }
        }
        return false;
    }
};
