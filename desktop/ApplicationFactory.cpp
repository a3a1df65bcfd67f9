#include "desktop/ApplicationFactory.h"

#include "desktop/PlaceholderApplication.h"

// The one line to change when the game's app delegate exists:
// return std::make_unique<AppDelegate>();
std::unique_ptr<eng::Application> createApplication() { return std::make_unique<PlaceholderApplication>(); }
