#include "desktop/ApplicationFactory.h"

// The app delegate does not exist yet: the runners show an empty scene. When it does,
// this is the one line to change: return std::make_unique<AppDelegate>();
std::unique_ptr<eng::Application> createApplication() { return nullptr; }
