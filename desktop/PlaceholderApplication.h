#pragma once

#include "engine/Application.h"

// Stands in for the game's app delegate until it exists: a title screen that shows the
// window, text in all three scripts, and missing pictures and a skeleton as their stand-ins.
class PlaceholderApplication final : public eng::Application {
public:
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}
};
