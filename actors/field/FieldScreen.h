#pragma once

#include <cstdint>
#include <string>

#include "content/enums/BtType.h"
#include "engine/Color3B.h"
#include "engine/Vec2.h"

namespace eng {
class Node;
}

// The battle layer as a screen: its mode, its sound effects and the short-lived effect nodes
// that actors put on it.
class FieldScreen {
public:
    FieldScreen() = default;
    FieldScreen(const FieldScreen&) = delete;
    FieldScreen& operator=(const FieldScreen&) = delete;

    // The battle's curBtType: Lane for stage, infinite and versus battles, Duel, Party.
    virtual BtType getCurBtType() const = 0;
    // Plays a sound effect once, when the player's sound effects are on.
    virtual void playEffectSound(const std::string& file) = 0;
    // Adds a node (an effect that removes itself) as a child of the battle layer at z.
    virtual void addToField(eng::Node* node, int z) = 0;
    // The normal hit spark at a point, sized by the hit's multiplier.
    virtual void viewNormalDamEff(eng::Vec2 position, float multiplier) = 0;
    // The small and the large explosion centred on a field point, with their sound.
    virtual void view3xBoomEff_Pos(eng::Vec2 pos) = 0;
    virtual void view5xBoomEff_Pos(eng::Vec2 pos) = 0;
    // Shakes the whole battle screen for 0.6 s.
    virtual void runEarthquakeEff() = 0;
    // The critical hit's burst and banner at a point, sized by the hit's multiplier.
    virtual void viewCritical(eng::Vec2 position, float multiplier) = 0;
    // The explosion of a unit that reached the end of its row.
    virtual void viewDamEff_WallPos(eng::Vec2 position) = 0;
    // The pick-up effect of an item kind (2: BP) at a point.
    virtual void viewItemGetEff_Pos(int32_t itemKind, eng::Vec2 position) = 0;
    // A text that rises from a point and fades.
    virtual void viewMsgEff(const std::string& text, eng::Vec2 position, eng::Vec2 anchor,
                            const eng::Color3B& colour) = 0;
    // The damage number that jumps out of a unit standing at unitPos (its half height in
    // whole points above it); isParty picks the player's own colour.
    virtual void createDamageWithNum(int32_t damage, eng::Vec2 unitPos, float unitHalfHeight, bool isParty) = 0;
    // A white text (a skill's stat change) that floats up from a point.
    virtual void viewString(const std::string& text, eng::Vec2 pos) = 0;

protected:
    ~FieldScreen() = default;
};
