#pragma once

class CloudMainMenu;

// The main menu that exists, into which the host's cloud-save entry point delivers.
// Not owned: set when the main menu is created, cleared when it is destroyed.
CloudMainMenu* curMainMenu();
void setCurMainMenu(CloudMainMenu* menu);
// Clears the link only while it still points at `menu`, so a menu going away after a
// newer one was created leaves the newer one in place.
void clearCurMainMenu(const CloudMainMenu* menu);
