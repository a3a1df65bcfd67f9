/*
 * Builds the versus record panel from the prepared rows and layout and puts it on the stage. Text
 * rows and the optional face unit become children of one panel node, so moving or removing that
 * node carries them all. Side panels then run a timed slide in, hold and slide out that ends with
 * their removal, while the centre panel is left standing. The face unit runs its own fade on the
 * same timings.
 */
#include "state/effects/VsRecordView.h"

#include "engine/Sprite.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/EaseOut.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "state/effects/EffectScreen.h"
#include "state/records/PlayerState.h"

namespace {

// Rows have a higher z than the face unit, so the text is drawn over it.
constexpr int kRowZ = 1;
constexpr int kFaceZ = -1;
constexpr float kSlideIn = 0.7f;
constexpr float kHold = 6.0f;
constexpr float kSlideOut = 1.7f;
constexpr float kSlideEase = 0.8f;

}  // namespace

void VsRecordView::show_VSRecord_Sub(VsDataViewType view, int32_t faceKind, int32_t total, int32_t wins, int32_t draws) {
    const VsRecordPanelLayout layout = VsRecordPanelLayout::of(view, stage_.s(), stage_.width(), stage_.height());
    const auto rows = vsRecordRows(VsRecordCounts::of(total, wins, draws), stage_.state.languageType);

    eng::Sprite* panel = eng::Sprite::create();
    if (!panel) return;
    // Lets the panel's opacity reach its children; without it the rows would not fade with the
    // panel.
    panel->setCascadeOpacityEnabled(true);
    for (int i = 0; i < VsRecordPanelLayout::kRowCount; ++i) {
        eng::Node* row = stage_.screen.makeTextWindow(layout.preset, rows[i], {layout.rowOriginX, layout.rowOriginY(i)});
        if (row) panel->addChild(row, kRowZ);
    }
    if (layout.hasFace) addFaceUnit(panel, view, faceKind, layout.faceX);

    const eng::Vec2 start{layout.startX, 0.0f};
    const eng::Vec2 end{layout.endX, 0.0f};
    panel->setPosition(start);
    stage_.add(panel, layout.z);
    // Having a face also marks a side panel, so the centre one gets no animation and no removal
    // step.
    if (!layout.hasFace) return;  // the centre panel stands still

    // Starts invisible so that the fade-in does not begin with a visible flash.
    panel->setOpacity(0);
    auto* slideIn = eng::Spawn::create(eng::FadeIn::create(kSlideIn),
                                       eng::EaseOut::create(eng::MoveTo::create(kSlideIn, end), kSlideEase), nullptr);
    auto* slideOut = eng::Spawn::create(eng::FadeOut::create(kSlideOut),
                                        eng::EaseOut::create(eng::MoveTo::create(kSlideOut, start), kSlideEase), nullptr);
    // Slide in, hold and slide out take 0.7 + 6.0 + 1.7 = 8.4 s before the removal step. Each
    // slide pairs a fade and a move of equal length, so both end together.
    panel->runAction(eng::Sequence::create(slideIn, eng::DelayTime::create(kHold), slideOut, removalStep(), nullptr));
}

void VsRecordView::addFaceUnit(eng::Node* panel, VsDataViewType view, int32_t faceKind, float faceX) {
    const int32_t kind = vsFaceKindOrNone(faceKind);
    // A refused kind or a unit that cannot be made leaves the panel with its text only.
    if (kind < 0) return;
    eng::Node* unit = stage_.screen.makeFaceUnit(kind, view);
    if (!unit) return;
    unit->setPosition(faceX, 0.0f);
    panel->addChild(unit, kFaceZ);
    // Uses the panel's three durations, so a change to one applies to both. It needs no removal
    // step, because the unit goes with its parent.
    unit->runAction(eng::Sequence::create(eng::FadeIn::create(kSlideIn), eng::DelayTime::create(kHold),
                                          eng::FadeOut::create(kSlideOut), nullptr));
}
