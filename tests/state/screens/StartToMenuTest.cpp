/*
 * Drives the app from launch to the main menu without a window and reads the order of the screens
 * from captured log lines. The host, the scenes and the entry points are set up first, then the
 * runner plays 400 frames with one tap at frame 200.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "app/AppDelegate.h"
#include "engine/LogCapture.h"
#include "engine/ProcessReset.h"
#include "engine/SettingsStore.h"
#include "engine/headless/HeadlessRunner.h"
#include "host/Platform.h"
#include "host/ScriptedHost.h"
#include "state/services/StateRegistration.h"

namespace {

// What `varnholt2 --headless --frames 400 --tap 960,540@200` runs: the splash, the title, and
// the main menu after the tap.
TEST(StartToMenuTest, SplashTitleAndMainMenuInOrder) {
    eng::LogCapture log;
    eng::SettingsStore::instance().resetInMemory();
    host::ScriptedHost scripted;
    host::Platform::install(&scripted, &scripted, &scripted.ads, &scripted.rating);
    registerStateScenes();
    installStateEntryPoints();
    eng::RunnerOptions options;
    options.headless = true;
    options.frames = 400;
    options.seed = 1;
    options.taps.push_back({{960, 540}, 200});
    AppDelegate app;
    EXPECT_EQ(eng::HeadlessRunner(options).run(&app), 0);
    const std::vector<std::string>& lines = log.lines();
    // Gives the index of a line's first appearance, or lines.size() if it was never logged; the
    // chain splash < title < menu < size therefore also fails when one of the three is missing.
    auto at = [&](const char* text) { return std::find(lines.begin(), lines.end(), text) - lines.begin(); };
    const auto splash = at("IntroLayer::init");
    const auto title = at("Title::init");
    const auto menu = at("MainMenu::init");
    EXPECT_LT(splash, title);
    EXPECT_LT(title, menu);
    EXPECT_LT(menu, static_cast<long>(lines.size()));
    eng::ProcessReset::run();
}

}  // namespace
