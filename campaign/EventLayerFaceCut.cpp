// The prologue's face cuts: speakers entering from the sides, facing the centre, lit or dimmed.
#include "actors/UnitSprite.h"
#include "app/SceneRegistry.h"
#include "campaign/EventLayer.h"
#include "content/roster/UnitRoster.h"
#include "engine/Actions.h"
#include "engine/Log.h"
#include "engine/skeleton/SkeletonNode.h"

namespace {

constexpr float kEnterSeconds = 0.28f;
const eng::Color3B kLit(255, 255, 255);
const eng::Color3B kDimmed(100, 100, 100);

}  // namespace

void EventLayer::runFaceCut(bool left, UnitKind kind) {
    // This is a reference to the member pointer, so the clearing and the final assignment below
    // both reach the chosen side's field.
    UnitSprite*& slot = left ? faceCut_L : faceCut_R;
    if (slot) {
        removeChild(slot, true);
        // Cleared before the early returns, so a side left without a speaker holds null and not a
        // pointer to the removed node.
        slot = nullptr;
    }
    if (kind == UnitKind::None) return;
    // Both speakers look toward the centre: mirrored when the art faces away from it.
    const bool artFacesRight = rosterClassData(kind, BtType::DisplayOnly, getLanguageType()).isArtRight;
    // The last argument asks for mirroring. The left speaker must look right, so art facing right
    // gives true != true and stays as drawn; the same art on the right side gives true != false
    // and is flipped.
    eng::Node* made = SceneRegistry::call<SceneService::FaceUnit>(toInt(kind), getLanguageType(), artFacesRight != left);
    auto* unit = dynamic_cast<UnitSprite*>(made);
    if (!unit) {
        eng::log("EventLayer::runFaceCut : no face cut of kind %d", toInt(kind));
        return;
    }
    const float s = getScreenScale();
    const float w = winSize.width;
    const eng::Vec2 place(left ? 0.1f * w : 0.95f * w, 234 * s);
    // The speaker starts 0.2 W further out: at W = 1920 the left one slides from -192 to 192, the
    // right one from 2208 to 1824.
    unit->setPosition(place + eng::Vec2(left ? -0.2f * w : 0.2f * w, 0));
    unit->setOpacity(0);
    unit->runAction(eng::Spawn::create(eng::FadeIn::create(kEnterSeconds),
                                       eng::EaseOut::create(eng::MoveTo::create(kEnterSeconds, place), 0.8f), nullptr));
    addChild(unit, kZFaceCut);
    slot = unit;
}

// Tints the skeletons already in place, and runFaceCut sets no colour, so a new speaker needs this
// call after it. An empty side is skipped.
void EventLayer::activeFaceCut(bool left) {
    UnitSprite* lit = left ? faceCut_L : faceCut_R;
    UnitSprite* dimmed = left ? faceCut_R : faceCut_L;
    if (lit && lit->skell_Node) lit->skell_Node->setColor(kLit);
    if (dimmed && dimmed->skell_Node) dimmed->skell_Node->setColor(kDimmed);
}
