/*
 * Connects the score and cloud-save entry points, then gives the title hand-over a factory pointer
 * without building a scene.
 */
#include "state/services/StateHooks.h"

#include "app/TitleHandOver.h"
#include "state/save/CloudSave.h"
#include "state/services/GameSharing.h"
#include "state/screens/Title.h"

void installStateHooks() {
    GameSharing::installNativeEntryPoint();
    CloudSave::installNativeEntryPoint();
    TitleHandOver::setFactory(&Title::createScene);
}
