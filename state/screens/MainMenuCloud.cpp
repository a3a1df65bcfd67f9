/*
 * Forwards each cloud-save request to the menu that owns this object; nothing is cached, so an
 * answer reflects the menu at the moment of the call.
 */
#include "state/screens/MainMenuCloud.h"

#include "state/screens/MainMenu.h"

// The menu is itself a PlayerState, so writes through this reference change the menu's live state.
PlayerState& MainMenuCloud::playerState() { return menu_; }

bool MainMenuCloud::saveGameData_To_MEM() { return menu_.saveGameData_To_MEM(); }

bool MainMenuCloud::isInternetConnected() const { return menu_.isInternetConnected(); }

void MainMenuCloud::view_InternetConnection_Off() { menu_.view_InternetConnection_Off(); }

void MainMenuCloud::checkConnectivity() { menu_.tryToNetworkConnect(menu_.getLanguageType()); }

bool MainMenuCloud::isVerNotiOn() const { return menu_.isVerNotiLayerOn(); }

void MainMenuCloud::view_HaveToLoginGPGS() { menu_.view_HaveToLoginGPGS(); }

void MainMenuCloud::workTurn_Clouding() { menu_.workTurn_Clouding(); }

void MainMenuCloud::view_CheatWarining() { menu_.view_CheatWarining(); }

void MainMenuCloud::view_CloudLoadFailed() { menu_.view_CloudLoadFailed(); }
