// The prologue's face cuts: speakers entering from the sides, facing the centre, lit or dimmed.
#include "actors/UnitSprite.h"
#include "campaign/EventLayer.h"
#include "engine/Actions.h"
#include "engine/Log.h"
#include "engine/skeleton/SkeletonNode.h"

namespace {

constexpr float kEnterSeconds = 0.28f;
const eng::Color3B kLit(255, 255, 255);
const eng::Color3B kDimmed(100, 100, 100);

// The large portrait pose: full opacity at once without shadow or bars, the skeleton at three
// times its base scale playing its face-cut wait.
void runFaceCutWait(UnitSprite& unit) {
    eng::log("run_SpMo_Face_wait 실행");
    unit.isFaceCut = true;
    unit.fadeToFull_AtOnce_ForFaceCut();
    if (!unit.skell_Node) return;
    unit.skell_Node->setScale(3 * unit.spineBaseScale);
    unit.skell_Node->setAnimation(0, "fa_normal", true);
}

}  // namespace

void EventLayer::runFaceCut(bool left, UnitKind kind) {
    UnitSprite*& slot = left ? faceCut_L : faceCut_R;
    if (slot) {
        removeChild(slot, true);
        slot = nullptr;
    }
    if (kind == UnitKind::None) return;
    UnitSprite* unit = UnitSprite::create(false, nullptr, 0, getLanguageType(), BtType::DisplayOnly, nullptr, 0, kind,
                                          0, 0, true, false, false);
    if (!unit) {
        eng::log("EventLayer::runFaceCut : no face cut of kind %d", toInt(kind));
        return;
    }
    runFaceCutWait(*unit);
    // Both speakers look toward the centre of the screen.
    if (unit->skell_Node) unit->skell_Node->setFlipX(unit->isArtRight != left);
    const float s = getScreenScale();
    const float w = winSize.width;
    const eng::Vec2 place(left ? 0.1f * w : 0.95f * w, 234 * s);
    unit->setPosition(place + eng::Vec2(left ? -0.2f * w : 0.2f * w, 0));
    unit->setCascadeOpacityEnabled(true);
    unit->setOpacity(0);
    unit->runAction(eng::Spawn::create(eng::FadeIn::create(kEnterSeconds),
                                       eng::EaseOut::create(eng::MoveTo::create(kEnterSeconds, place), 0.8f), nullptr));
    addChild(unit, kZFaceCut);
    slot = unit;
}

void EventLayer::activeFaceCut(bool left) {
    UnitSprite* lit = left ? faceCut_L : faceCut_R;
    UnitSprite* dimmed = left ? faceCut_R : faceCut_L;
    if (lit && lit->skell_Node) lit->skell_Node->setColor(kLit);
    if (dimmed && dimmed->skell_Node) dimmed->skell_Node->setColor(kDimmed);
}
