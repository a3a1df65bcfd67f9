/*
 * Makes AppDelegate the application and gives the caller sole ownership.
 */
#include "desktop/ApplicationFactory.h"

#include "app/AppDelegate.h"

std::unique_ptr<eng::Application> createApplication() { return std::make_unique<AppDelegate>(); }
