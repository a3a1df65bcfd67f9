#pragma once

#include "engine/Application.h"

// Stands in for the game's app delegate until it exists: a title screen that shows the
// window, text in all three scripts and a missing picture drawn as its stand-in.
class PlaceholderApplication final : public eng::Application {
public:
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}
};
