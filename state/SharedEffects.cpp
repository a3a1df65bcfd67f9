/*
 * Gives the five effect groups the same stage and keeps one more for removing finished nodes from
 * its root.
 */
#include "state/SharedEffects.h"

#include "engine/Node.h"

SharedEffects::SharedEffects(const EffectStage& stage)
    : TitleBackdrop(stage), HitEffects(stage), PickupEffects(stage), VsRecordView(stage), MessagePopups(stage), stage_(stage) {}

void SharedEffects::spr_CompleteHandler(eng::Node* node) {
    if (node) stage_.root.removeChild(node, true);
}
