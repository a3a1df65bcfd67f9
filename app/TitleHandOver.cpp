/*
 * Keeps one function pointer for the whole program and calls it whenever a title scene is wanted,
 * so setFactory has to run before makeTitleScene for it to count.
 */
#include "app/TitleHandOver.h"

#include "app/BaseLayer.h"
#include "engine/Log.h"
#include "engine/Scene.h"

namespace {

TitleHandOver::Factory titleFactory = nullptr;

// A screen with nothing but the screen base's own nodes.
class EmptyScreen final : public BaseLayer {
public:
    static EmptyScreen* create() { return eng::createAutoreleased<EmptyScreen>(); }
};

}  // namespace

// A later call replaces the earlier factory; null brings the empty screen back.
void TitleHandOver::setFactory(Factory factory) { titleFactory = factory; }

eng::Scene* TitleHandOver::makeTitleScene() {
    if (titleFactory) return titleFactory();
    eng::log("TitleHandOver::makeTitleScene : no title screen yet, an empty screen stands in");
    eng::Scene* scene = eng::Scene::create();
    if (EmptyScreen* screen = EmptyScreen::create()) scene->addChild(screen);
    return scene;
}
