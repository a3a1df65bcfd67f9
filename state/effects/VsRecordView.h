#pragma once

#include <cstdint>

#include "state/effects/EffectStage.h"
#include "state/effects/VsRecordPanel.h"

// The versus record panel that slides in at the start of a versus battle: rank title,
// winning rate and results, and at the sides the player's or the rival's face unit.
class VsRecordView {
public:
    explicit VsRecordView(const EffectStage& stage) : stage_(stage) {}

    // The counts may come from a peer or a save: they are clamped before they are shown,
    // and a face kind that is no collectable unit gives a panel without a unit. A side
    // panel removes itself after about 9.4 s; the centre one stays until the screen goes.
    void show_VSRecord_Sub(VsDataViewType view, int32_t faceKind, int32_t total, int32_t wins, int32_t draws);

private:
    void addFaceUnit(eng::Node* panel, VsDataViewType view, int32_t faceKind, float faceX);

    EffectStage stage_;
};
