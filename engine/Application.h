#pragma once

#include <string>

namespace eng {

// The game's side of the application life cycle; the backend calls it. The game's app
// delegate implements it.
class Application {
public:
    virtual ~Application() = default;
    // Set up and run the first scene; false ends the program.
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
    // The title of the desktop window; empty lets the backend choose (the executable's name).
    virtual std::string windowTitle() const { return {}; }
};

}  // namespace eng
