// The scene the logo splash hands over to. Until the title screen exists, a bare progress
// screen (the fresh state, no save loaded) stands in.
#include "engine/Scene.h"
#include "state/SaveLayer.h"
#include "state/StateHooks.h"

eng::Scene* makeTitleScene() {
    eng::Scene* scene = eng::Scene::create();
    if (SaveLayer* screen = SaveLayer::create()) scene->addChild(screen);
    return scene;
}
