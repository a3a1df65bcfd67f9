/*
 * Hooks CashShopScene::create into the scene registry as the factory for the cash shop target.
 */
#include "shop/ShopRegistration.h"

#include "app/SceneRegistry.h"
#include "shop/scene/CashShopScene.h"

void registerShopScenes() {
    SceneRegistry::set<SceneTarget::CashShop>([](SaveLayer* owner) -> eng::Scene* { return CashShopScene::create(owner); });
}
