#pragma once

#include <cstdint>

#include "engine/Ref.h"

// One unit offer of the cash shop, kept and saved with the player state.
class ShopItemData_MEM final : public eng::Ref {
public:
    // New offer with all three values 0, autoreleased.
    static ShopItemData_MEM* create();

    int32_t shopMenuKind = 0;  // CShopMenuKind: 1 normal, 2 premium
    int32_t unitKind = 0;
    int32_t per_Discount = 0;  // 0, 25, 50 or 75

private:
    template <class T, class... Args>
    friend T* eng::createAutoreleased(Args&&...);
    ShopItemData_MEM() = default;
    ~ShopItemData_MEM() override = default;
    bool init() { return true; }
};
