/*
 * Creates shop offers whose zeros come from the member initialisers alone.
 */
#include "state/records/ShopItemData_MEM.h"

ShopItemData_MEM* ShopItemData_MEM::create() { return eng::createAutoreleased<ShopItemData_MEM>(); }
