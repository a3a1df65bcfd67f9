#pragma once

#include "state/EffectStage.h"
#include "state/HitEffects.h"
#include "state/MessagePopups.h"
#include "state/PickupEffects.h"
#include "state/TitleBackdrop.h"
#include "state/VsRecordView.h"

// Every effect, popup and ad chance that the progress screens share, bound to one screen:
// its root node, metrics, player state and services. The progress-screen base holds one
// and exposes each operation under its own name.
//   SharedEffects effects({*this, metrics, *this, *this});
//   effects.viewCritical(false, unit->getPosition(), multiplier);
class SharedEffects final : public TitleBackdrop,
                            public HitEffects,
                            public PickupEffects,
                            public VsRecordView,
                            public MessagePopups {
public:
    explicit SharedEffects(const EffectStage& stage);
    SharedEffects(const SharedEffects&) = delete;
    SharedEffects& operator=(const SharedEffects&) = delete;

    // Action-end callback: the node leaves the screen with clean-up; nothing for null.
    void spr_CompleteHandler(eng::Node* node);

private:
    EffectStage stage_;
};
