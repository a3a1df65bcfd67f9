/*
 * Sets a new scene up at the Director's visible size, its anchor in the middle but ignored when
 * positioning.
 */
#include "engine/Scene.h"

#include "engine/Director.h"

namespace eng {

Scene* Scene::create() { return createAutoreleased<Scene>(); }

bool Scene::init() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    setContentSize(Director::getInstance()->getVisibleSize());
    return true;
}

}  // namespace eng
