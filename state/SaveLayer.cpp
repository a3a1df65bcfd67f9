/*
 * Binds the shared effects to the screen, which passes itself as root node, player state and
 * service interface, and hands the whole screen to SaveStore for saving.
 */
#include "state/SaveLayer.h"

#include "app/DialogWindow.h"
#include "state/SaveStore.h"

// Base classes are constructed before effects_, so *this can already stand for them here.
SaveLayer::SaveLayer() : effects_(EffectStage{*this, getMetrics(), *this, *this}) {}

void SaveLayer::saveGameData_To_MEM() { SaveStore::saveGameData(*this); }

eng::Node* SaveLayer::makeTextWindow(int preset, const std::string& text, eng::Vec2 origin) {
    DialogWindow* window = DialogWindow::create();
    if (!window) return nullptr;
    window->setEnv(preset);
    window->setAlignment(AlignLeft);
    window->setTextOrigin(origin);
    window->runTxt(text);
    return window;
}
