#pragma once

// The shop layer's slot of the scene registry: the cash shop pushed over its owner.
void registerShopScenes();
