#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/Color3B.h"
#include "engine/Vec2.h"
#include "state/effects/VsRecordPanel.h"

namespace eng {
class Node;
}

// What the shared effects ask of the screen they play on, beyond its root node: the screen
// base's particle flight and rising message, the places of the battle widgets, the nodes
// that other layers build (text windows, display units) and the save. The progress-screen
// base implements it.
class EffectScreen {
public:
    virtual ~EffectScreen() = default;

    // A particle "Effect/Particle/<name>.plist" flying from one point to another in t seconds.
    virtual void viewPtcEff(const std::string& name, eng::Vec2 from, eng::Vec2 to, float t) = 0;
    // A rising bitmap-font message at a point, with its anchor and colour.
    virtual void viewMsgEff(const std::string& text, eng::Vec2 position, eng::Vec2 anchor,
                            const eng::Color3B& colour) = 0;

    // Where the screen's gold counter stands, when it has one.
    virtual std::optional<eng::Vec2> goldCounterPosition() const = 0;
    // Where the lane battle's BP panel stands, when the screen has one.
    virtual std::optional<eng::Vec2> bpPanelPosition() const = 0;
    // Makes the BP panel jump; nothing without a panel.
    virtual void shakeBpPanel() = 0;

    // A text window of the preset showing the text (with its colour mark-up) from the
    // origin, autoreleased; null when it cannot be made.
    virtual eng::Node* makeTextWindow(int preset, const std::string& text, eng::Vec2 origin) = 0;
    // A display unit of a collectable kind in its wait motion and face-cut pose, mirrored as
    // vsFaceMirrored says for the panel and the kind's facing flag, autoreleased; fading the
    // node fades its skeleton. Null when it cannot be made.
    virtual eng::Node* makeFaceUnit(int32_t unitKind, VsDataViewType view) = 0;

    // Writes the screen's whole player state to the settings store; false when it was not stored.
    virtual bool saveGameData_To_MEM() = 0;
};
