/*
 * Holds the ready scene and removes the battle's children in the destructor body, before the
 * readyScene_ reference is released.
 */
#include "units/screens/BattleScene.h"

BattleScene* BattleScene::create(eng::Scene* readyScene) { return eng::createAutoreleased<BattleScene>(readyScene); }

bool BattleScene::init(eng::Scene* readyScene) {
    if (!eng::Scene::init()) return false;
    readyScene_ = readyScene;
    return true;
}

BattleScene::~BattleScene() { removeAllChildren(); }
