/*
 * Holds one non-owning pointer to the current main menu, null while none is registered.
 */
#include "state/screens/CurMainMenu.h"

namespace {
CloudMainMenu* current = nullptr;
}  // namespace

CloudMainMenu* curMainMenu() { return current; }

void setCurMainMenu(CloudMainMenu* menu) { current = menu; }

void clearCurMainMenu(const CloudMainMenu* menu) {
    if (current == menu) current = nullptr;
}
