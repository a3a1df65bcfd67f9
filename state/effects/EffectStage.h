#pragma once

#include "engine/Vec2.h"

namespace eng {
class Node;
class FiniteTimeAction;
}  // namespace eng
class EffectScreen;
class PlayerState;
struct ScreenMetrics;

// Where one screen's shared effects play: its root node (which owns every effect node until
// the node's last action removes it), its metrics, its player state and its services.
struct EffectStage {
    eng::Node& root;
    const ScreenMetrics& metrics;
    PlayerState& state;
    EffectScreen& screen;

    float s() const;
    float width() const;
    float height() const;
    eng::Vec2 centre() const;
    // Adds an effect node to the screen.
    void add(eng::Node* node, int z) const;
    // Plays a sound effect once while sound effects are on: loop off, pitch 1, pan 0, gain 1.
    void playEffect(const char* file) const;
};

// The last step of every effect sequence: the node leaves the screen with clean-up.
eng::FiniteTimeAction* removalStep();
