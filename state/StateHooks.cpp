#include "state/StateHooks.h"

#include "app/TitleHandOver.h"
#include "state/CloudSave.h"
#include "state/GameSharing.h"

void installStateHooks() {
    GameSharing::installNativeEntryPoint();
    CloudSave::installNativeEntryPoint();
    TitleHandOver::setFactory(makeTitleScene);
}
