#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "content/enums/VsDataViewType.h"

// The counts one record panel shows. The rival's counts arrive from the peer and the
// player's from the save, so each is clamped to 0..999999999 first; losses never go
// below 0 and the winning rate stays within 0..100.
struct VsRecordCounts {
    int32_t total = 0;
    int32_t wins = 0;
    int32_t draws = 0;
    int32_t losses = 0;
    int32_t winRate = 0;  // whole percent; 0 with no match

    static VsRecordCounts of(int32_t total, int32_t wins, int32_t draws);
};

// The six text-window rows of a panel in the language (LangType 1 Korean, 2 Japanese,
// any other English): rank title, winning rate, matches, wins, draws, losses.
std::array<std::string, 6> vsRecordRows(const VsRecordCounts& counts, int32_t langType);

// Placement of a record panel on a screen of scale s and visible size (w, h). The side
// panels slide in from startX to endX and out again; the centre one stands still.
struct VsRecordPanelLayout {
    static constexpr int kRowCount = 6;

    int preset = 15;  // text-window preset of its rows
    int z = 1708;
    float startX = 0.0f;
    float endX = 0.0f;  // both at y 0
    float rowOriginX = 0.0f;
    float firstRowY = 0.0f;
    float rowStep = 0.0f;  // whole part of 100 s
    bool hasFace = false;  // only the side panels show a unit
    float faceX = 0.0f;

    static VsRecordPanelLayout of(VsDataViewType view, float s, float w, float h);
    float rowOriginY(int row) const { return firstRowY - rowStep * static_cast<float>(row); }
};

// Whether the panel's unit is mirrored: on the right when the kind's facing flag is set,
// on the left when it is clear; never on the centre panel.
bool vsFaceMirrored(VsDataViewType view, bool kindFacingFlag);

// The face kind to build the panel's unit from: a collectable kind passes, anything else
// (a peer may send any number) is logged and gives -1, a panel without a unit.
int32_t vsFaceKindOrNone(int32_t faceKind);
