/*
 * Wraps one GameOverLayer in a scene, handing it the mode; init fails when the layer cannot be
 * made.
 */
#include "battle/result/GameOverScene.h"

#include "battle/result/GameOverLayer.h"

GameOverScene* GameOverScene::create(bool isInfinite) { return eng::createAutoreleased<GameOverScene>(isInfinite); }

bool GameOverScene::init(bool isInfinite) {
    if (!eng::Scene::init()) return false;
    isInfinite_ = isInfinite;
    layer_ = GameOverLayer::create(this, isInfinite);
    if (!layer_) return false;
    addChild(layer_, 1);
    return true;
}
