#include "state/SaveLayer.h"

#include "app/ToolkitSeam.h"
#include "engine/LabelBase.h"
#include "state/SaveStore.h"

SaveLayer::SaveLayer() : effects_(EffectStage{*this, getMetrics(), *this, *this}) {}

void SaveLayer::saveGameData_To_MEM() { SaveStore::saveGameData(*this); }

eng::Node* SaveLayer::makeTextWindow(int preset, const std::string& text, eng::Vec2 origin) {
    eng::LabelBase* window = ToolkitSeam::makeTextWindow(preset, AlignLeft, origin);
    ToolkitSeam::runTxt(window, text);
    return window;
}
