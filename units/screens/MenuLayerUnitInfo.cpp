// Unit screens' base: the unit detail laid over the screen and taken away again.
#include "engine/Log.h"
#include "units/screens/EquipLayer.h"
#include "units/screens/MenuLayer.h"
#include "units/screens/StatLayer.h"

void MenuLayer::addUnitInfoLayer(bool replace, UnInfoType tab, CardData_MEM* card) {
    // A switch between the tabs keeps the screen's back key off: only the layer answers it.
    if (replace) takeOffUnitInfoLayer(dynamic_cast<UnitInfoBaseLayer*>(getChildByTag(kTagUnitInfo)));
    UnitInfoBaseLayer* layer = nullptr;
    switch (tab) {
        case UnInfoType::Stat: layer = StatLayer::createWith(this, card); break;
        case UnInfoType::Equip: layer = EquipLayer::createWith(this, card); break;
    }
    if (!layer) {
        eng::log("MenuLayer::addUnitInfoLayer : the unit detail could not be made; the screen stays");
        removeUnitInfoLayer(nullptr);
        return;
    }
    changeAble_BackKey(false);
    isUnitInfoLOn = true;
    addChild(layer, kZUnitInfo, kTagUnitInfo);
}

void MenuLayer::removeUnitInfoLayer(UnitInfoBaseLayer* layer) {
    changeAble_BackKey(true);
    takeOffUnitInfoLayer(layer);
}

void MenuLayer::takeOffUnitInfoLayer(UnitInfoBaseLayer* layer) {
    if (!layer) return;
    isUnitInfoLOn = false;
    fadeOffWithLoading();
    layer->removeFromParent();
}
