#include <gtest/gtest.h>

#include "engine/LogCapture.h"
#include "engine/MainQueue.h"
#include "engine/SettingsStore.h"
#include "engine/headless/HeadlessRunner.h"
#include "host/ScriptedHost.h"
#include "tests/engine/TempFolder.h"

namespace {

// The game asks the host to exit in frame 5: the run ends after that frame and what the
// game stored in it is in the settings file.
TEST(RunnerExitTest, ExitRequestEndsTheRunAfterTheFrameWithTheSettingsFlushed) {
    TempFolder dir;
    host::ScriptedHost scripted;
    int frame = 0;
    const int poller = eng::MainQueue::instance().addPoller([&] {
        if (++frame != 5) return;
        eng::SettingsStore::instance().setIntegerForKey("lastFrame", frame);
        scripted.exitGame();
    });
    eng::RunnerOptions options;
    options.headless = true;
    options.frames = 100;
    eng::HeadlessRunner runner(options, dir.path());
    runner.setExitCheck([&] { return scripted.exitRequested(); });
    eng::LogCapture log;
    EXPECT_EQ(runner.run(nullptr), 0);
    eng::MainQueue::instance().removePoller(poller);
    eng::SettingsStore::instance().resetInMemory();

    EXPECT_TRUE(log.contains("headless run ended after 5 frames"));
    eng::SettingsStore written("settings.txt");
    ASSERT_TRUE(written.open(dir.path()));
    EXPECT_EQ(written.getIntegerForKey("lastFrame"), 5);
}

}  // namespace
