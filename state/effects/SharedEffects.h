#pragma once

#include "state/effects/EffectStage.h"
#include "state/effects/HitEffects.h"
#include "state/effects/MessagePopups.h"
#include "state/effects/PickupEffects.h"
#include "state/screens/TitleBackdrop.h"
#include "state/effects/VsRecordView.h"

// Every effect, popup and ad chance that the progress screens share, bound to one screen:
// its root node, metrics, player state and services. The progress-screen base holds one
// and exposes each operation under its own name.
//   SharedEffects effects(EffectStage{*this, getMetrics(), *this, *this});
//   effects.viewCritical(false, unit->getPosition(), multiplier);
class SharedEffects final : public TitleBackdrop,
                            public HitEffects,
                            public PickupEffects,
                            public VsRecordView,
                            public MessagePopups {
public:
    explicit SharedEffects(const EffectStage& stage)
        : TitleBackdrop(stage), HitEffects(stage), PickupEffects(stage), VsRecordView(stage), MessagePopups(stage) {}
    SharedEffects(const SharedEffects&) = delete;
    SharedEffects& operator=(const SharedEffects&) = delete;
};
