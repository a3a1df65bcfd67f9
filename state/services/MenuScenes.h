#pragma once

class SaveLayer;

namespace eng {
class Scene;
}

// The scenes of the layers above the state layer that the main menu leads to. Each layer
// registers its factory at start-up; until one is registered the call logs and returns
// null, and the menu stays where it is.
//   MenuScenes::setBattleReady(&BattleReadyLayer::createScene);
//   if (eng::Scene* next = MenuScenes::battleReady(false, true)) replaceWithFade(next);
class MenuScenes final {
public:
    using Plain = eng::Scene* (*)();
    using BattleReady = eng::Scene* (*)(bool isVS, bool isInfinite);
    using DogFood = eng::Scene* (*)(int players);
    using CashShop = eng::Scene* (*)(SaveLayer* owner);

    MenuScenes() = delete;

    static void setEvent(Plain factory);
    static void setStageSelect(Plain factory);
    static void setUnitBook(Plain factory);
    static void setBattleReady(BattleReady factory);
    static void setDogFood(DogFood factory);
    static void setCashShop(CashShop factory);
    // Forgets every registered factory (tests).
    static void reset();

    // The prologue.
    static eng::Scene* event();
    // The region map of the saved current region.
    static eng::Scene* stageSelect();
    static eng::Scene* unitBook();
    static eng::Scene* battleReady(bool isVS, bool isInfinite);
    // The party mini-game for 1 to 4 players.
    static eng::Scene* dogFood(int players);
    // The cash shop pushed over its owner, which it closes through closeShopScene.
    static eng::Scene* cashShop(SaveLayer* owner);
};
