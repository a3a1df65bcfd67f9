// Puts the game's stand-in tables into the engine, captions following the running screen.
#include "app/BaseLayer.h"
#include "app/standins/StandInTables.h"
#include "engine/Director.h"
#include "engine/Scene.h"

namespace {

// The language of the running scene's screen, or English when there is none.
int runningLanguage() {
    const eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
    if (!scene) return 0;
    for (eng::Node* child : scene->getChildren()) {
        if (const auto* screen = dynamic_cast<const BaseLayer*>(child)) {
            const int lang = static_cast<int>(screen->getLanguageType());
            return lang >= 0 && lang <= 2 ? lang : 0;
        }
    }
    return 0;
}

}  // namespace

void StandInTables::install() {
    eng::StandIns::install(files(), families(), words(), slots());
    eng::StandIns::setLanguageSource(runningLanguage);
}
