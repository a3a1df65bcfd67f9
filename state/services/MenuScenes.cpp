/*
 * Keeps one function pointer per menu destination in a file-local table. The setters write the
 * table, and each scene call passes its pointer to make, which either builds the scene or logs and
 * returns null. Registering again replaces the earlier factory, and callers must check for null
 * before switching scenes.
 */
#include "state/services/MenuScenes.h"

#include "engine/Log.h"

namespace {

// The null defaults are what make tests for, so a fresh or reset table counts as nothing
// registered.
struct Factories {
    MenuScenes::Plain event = nullptr;
    MenuScenes::Plain stageSelect = nullptr;
    MenuScenes::Plain unitBook = nullptr;
    MenuScenes::BattleReady battleReady = nullptr;
    MenuScenes::DogFood dogFood = nullptr;
    MenuScenes::CashShop cashShop = nullptr;
};

Factories factories;

// Runs the factory when one is registered; otherwise logs the missing scene.
template <class Factory, class... Args>
eng::Scene* make(Factory factory, const char* name, Args... args) {
    if (factory) return factory(args...);
    eng::log("MenuScenes: %s is not built yet; staying on the current screen", name);
    return nullptr;
}

}  // namespace

void MenuScenes::setEvent(Plain factory) { factories.event = factory; }
void MenuScenes::setStageSelect(Plain factory) { factories.stageSelect = factory; }
void MenuScenes::setUnitBook(Plain factory) { factories.unitBook = factory; }
void MenuScenes::setBattleReady(BattleReady factory) { factories.battleReady = factory; }
void MenuScenes::setDogFood(DogFood factory) { factories.dogFood = factory; }
void MenuScenes::setCashShop(CashShop factory) { factories.cashShop = factory; }
// Assigning a fresh table clears every slot at once, including any slot added to the struct later.
void MenuScenes::reset() { factories = Factories{}; }

eng::Scene* MenuScenes::event() { return make(factories.event, "EventLayer"); }
eng::Scene* MenuScenes::stageSelect() { return make(factories.stageSelect, "StageSelectLayer"); }
eng::Scene* MenuScenes::unitBook() { return make(factories.unitBook, "UnitBookLayer"); }
eng::Scene* MenuScenes::battleReady(bool isVS, bool isInfinite) {
    // Both flags are bool, so swapping them would still compile; keep the order of the BattleReady
    // signature.
    return make(factories.battleReady, "BattleReadyLayer", isVS, isInfinite);
}
eng::Scene* MenuScenes::dogFood(int players) { return make(factories.dogFood, "DogFoodLayer", players); }
eng::Scene* MenuScenes::cashShop(SaveLayer* owner) { return make(factories.cashShop, "CashShopScene", owner); }
