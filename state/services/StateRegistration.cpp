/*
 * Puts two factory pointers into the scene registry and, in a separate call, connects the score
 * and cloud-save entry points; neither function builds a scene.
 */
#include "state/services/StateRegistration.h"

#include "app/SceneRegistry.h"
#include "state/save/CloudSave.h"
#include "state/screens/MainMenu.h"
#include "state/screens/Title.h"
#include "state/services/GameSharing.h"

void registerStateScenes() {
    SceneRegistry::set<SceneTarget::Title>(&Title::createScene);
    SceneRegistry::set<SceneTarget::MainMenu>(&MainMenu::createScene);
}

void installStateEntryPoints() {
    GameSharing::installNativeEntryPoint();
    CloudSave::installNativeEntryPoint();
}
