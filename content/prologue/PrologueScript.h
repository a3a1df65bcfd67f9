#pragma once

#include <cstdint>

#include "app/Text3.h"

// The prologue's script: 79 steps, each a text in three languages and what the step changes
// before its text shows (text window preset, background, a face cut entering or leaving, the
// lit side). The farmer speaks on the right, Gabriel and the fox on the left.

enum class CutSide : int32_t { None = 0, Left, Right };

// A face cut that enters on a side (replacing the one there), or with kind -1 only leaves.
struct FaceCutChange {
    CutSide side;
    int32_t kind;  // UnitKind
};

struct PrologueStep {
    int32_t preset;      // DialType of the text window; -1 keeps the current one
    int32_t background;  // BGType drawn; -1 draws nothing
    FaceCutChange cut;   // side None: no change
    CutSide lit;         // None: the lighting stays
    Text3 text;
};

inline constexpr int32_t kPrologueStepCount = 79;
inline constexpr int32_t kKeepPreset = -1;
inline constexpr int32_t kNoBackground = -1;
inline constexpr FaceCutChange kNoCut{CutSide::None, 0};

// A step 0..78; callers check the index.
const PrologueStep& prologueStep(int32_t index);
