#include "actors/ActorsServices.h"

#include "actors/UnitSprite.h"
#include "app/AppUtils.h"
#include "app/DialogWindow.h"
#include "app/SceneRegistry.h"
#include "engine/skeleton/SkeletonNode.h"

namespace {

UnitSprite* displayUnit(int32_t unitKind, LangType lang, BtType btType) {
    return UnitSprite::create(false, nullptr, 1, lang, btType, nullptr, 0, toUnitKind(unitKind), 0, 0, true, false, false);
}

// A display unit in its wait motion and face-cut pose: bars and shadow hidden, fully shown
// at once, the skeleton three times its base scale on the looping "fa_normal" track. The
// node passes its opacity on, so fading it fades the skeleton.
eng::Node* makeFaceUnit(int32_t unitKind, LangType lang, bool mirrored) {
    UnitSprite* unit = displayUnit(unitKind, lang, BtType::DisplayOnly);
    if (!unit) return nullptr;
    unit->run_SpMo_Face_wait();
    if (unit->skell_Node) unit->skell_Node->setFlipX(mirrored);
    unit->setCascadeOpacityEnabled(true);
    return unit;
}

eng::Node* makeNoticeUnit(int32_t unitKind, LangType lang, int32_t btType) {
    return displayUnit(unitKind, lang, toBtType(btType));
}

// Bars off for good and the kind's name beneath the unit.
void showNoticeUnitName(eng::Node* node, float nameOffsetY) {
    auto* unit = dynamic_cast<UnitSprite*>(node);
    if (!unit) return;
    unit->viewOff_HPBar();
    unit->isBarOff = true;
    if (DialogWindow* name = AppUtils::makeDialog(unit->str_Name, eng::Vec2(0, -nameOffsetY), AlignCentre, 0)) {
        unit->addChild(name, 10);
    }
}

}  // namespace

void registerActorsServices() {
    SceneRegistry::set<SceneService::FaceUnit>(&makeFaceUnit);
    SceneRegistry::set<SceneService::NoticeUnit>(&makeNoticeUnit);
    SceneRegistry::set<SceneService::NoticeUnitName>(&showNoticeUnitName);
}
