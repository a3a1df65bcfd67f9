#pragma once

#include <cstdint>

#include "engine/Ref.h"

// One owned item: kept loose in the player's item list or equipped on a card.
class ItemData_MEM final : public eng::Ref {
public:
    // New item with all five values -1, autoreleased.
    static ItemData_MEM* create();

    void copyData(const ItemData_MEM* src);

    int32_t itemKind = 0;    // ItemKind
    int32_t uniqueID = 0;
    int32_t amount = 0;
    int32_t bonusLv = 0;
    int32_t spareValue = 0;  // stored and copied; nothing else reads it

private:
    template <class T, class... Args>
    friend T* eng::createAutoreleased(Args&&...);
    ItemData_MEM() = default;
    ~ItemData_MEM() override = default;
    bool init();
};
