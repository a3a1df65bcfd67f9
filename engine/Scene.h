#pragma once

#include <utility>

#include "engine/Node.h"

namespace eng {

// The root of what is on screen; the Director runs one at a time. It covers the visible
// size and its position places its bottom-left corner.
class Scene : public Node {
public:
    static Scene* create();
    bool init() override;
};

// A new scene holding a new layer of type L, made as createAutoreleased<L>(args...) makes it:
// the screens' createScene. Null when the layer or the scene cannot be made.
//   eng::Scene* PauseScreen::createScene() { return eng::sceneWith<PauseScreen>(); }
template <class L, class... Args>
Scene* sceneWith(Args&&... args) {
    L* layer = createAutoreleased<L>(std::forward<Args>(args)...);
    if (!layer) return nullptr;
    Scene* scene = Scene::create();
    if (!scene) return nullptr;
    scene->addChild(layer);
    return scene;
}

}  // namespace eng
