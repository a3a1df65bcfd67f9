/*
 * Installs the two native entry points, then registers the function that makes the title scene.
 */
#include "state/StateHooks.h"

#include "app/TitleHandOver.h"
#include "state/CloudSave.h"
#include "state/GameSharing.h"
#include "state/Title.h"

void installStateHooks() {
    GameSharing::installNativeEntryPoint();
    CloudSave::installNativeEntryPoint();
    TitleHandOver::setFactory(&Title::createScene);
}
