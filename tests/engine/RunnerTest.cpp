#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Layer.h"
#include "engine/LogCapture.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Application.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/headless/RunnerOptions.h"
#include "engine/input/Touch.h"

using namespace eng;

namespace {

bool parse(std::vector<const char*> args, RunnerOptions& o, std::string& error) {
    args.insert(args.begin(), "build/desktop/varnholt2");
    return RunnerOptions::parse(static_cast<int>(args.size()), args.data(), o, error);
}

TEST(RunnerOptionsTest, DefaultsAndEveryOption) {
    RunnerOptions o;
    std::string error;
    ASSERT_TRUE(parse({}, o, error));
    EXPECT_FALSE(o.headless);
    EXPECT_EQ(o.size, Size(1920, 1080));
    EXPECT_FALSE(o.frames);
    EXPECT_EQ(o.programName, "varnholt2");

    ASSERT_TRUE(parse({"--headless", "--frames", "120", "--size", "800x480", "--seed", "42", "--tap", "10.5,20@3", "--tap",
                       "0,480@120", "--back", "@7", "--back", "@9"},
                      o, error))
        << error;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(*o.frames, 120u);
    EXPECT_EQ(o.size, Size(800, 480));
    EXPECT_EQ(*o.seed, 42u);
    ASSERT_EQ(o.taps.size(), 2u);
    EXPECT_EQ(o.taps[0].location, Vec2(10.5f, 20));
    EXPECT_EQ(o.taps[0].frame, 3u);
    EXPECT_EQ(o.backs, (std::vector<uint64_t>{7, 9}));

    ASSERT_TRUE(parse({"--frames", "20", "--drag", "100,200:300.5,400@9"}, o, error)) << error;
    ASSERT_EQ(o.drags.size(), 1u);
    EXPECT_EQ(o.drags[0].from, Vec2(100, 200));
    EXPECT_EQ(o.drags[0].to, Vec2(300.5f, 400));
    EXPECT_EQ(o.drags[0].frame, 9u);
    EXPECT_EQ(o.drags[0].liftFrame(), 20u);  // the last frame of the run still lifts it
}

TEST(RunnerOptionsTest, ScreenshotAndUnknownOptions) {
    RunnerOptions o;
    std::string error;
    ASSERT_TRUE(parse({}, o, error));
    EXPECT_TRUE(o.screenshot.empty());
    ASSERT_TRUE(parse({"--frames", "300", "--screenshot", "/tmp/shot.png"}, o, error)) << error;
    EXPECT_EQ(o.screenshot, "/tmp/shot.png");
    // The engine knows only its own options.
    EXPECT_FALSE(parse({"--data", "/tmp/d"}, o, error));
    EXPECT_EQ(error, "unknown option: --data");
}

TEST(RunnerOptionsTest, BadValuesAreRefusedWithAMessage) {
    const std::vector<std::vector<const char*>> bad = {
        {"--frames"},                                     // missing value
        {"--frames", "0"},                                // below 1
        {"--frames", "12x"},                              // trailing garbage
        {"--frames", "-3"},                               // negative
        {"--size", "1920"},                               // no height
        {"--size", "0x100"},                              // zero side
        {"--size", "100000x100"},                         // too wide
        {"--seed", "abc"},                                // not a number
        {"--tap", "10,10"},                               // no frame
        {"--tap", "10@3"},                                // no y
        {"--tap", "10,10@0"},                             // frame 0
        {"--tap", "nan,10@1"},                            // not finite
        {"--tap", "-1,10@1"},                             // off screen
        {"--tap", "10,2000@1"},                           // above the screen
        {"--frames", "5", "--tap", "1,1@6"},              // after the last frame
        {"--drag", "1,1@3"},                              // one point
        {"--drag", "1,1:2@3"},                            // no y in the second point
        {"--drag", "1,1:2,2"},                            // no frame
        {"--drag", "1,1@3:2,2"},                          // frame before the second point
        {"--drag", "1,1:2000,2@3"},                       // off screen
        {"--frames", "13", "--drag", "1,1:2,2@3"},        // lifted after the last frame
        {"--hold", "1,1"},                                // no frame
        {"--hold", "1,2000@3"},                           // off screen
        {"--frames", "5", "--hold", "1,1@6"},             // after the last frame
        {"--back", "7"},                                  // no @
        {"--frames", "5", "--back", "@6"},                // after the last frame
        {"--screenshot", "x.png"},                        // no --frames
        {"--headless", "--frames", "5", "--screenshot", "x.png"},  // no pixels headless
        {"--screenshot", ""},                             // empty file name
        {"--no-draw", "--frames", "5"},                   // drawing is skipped only headless
        {"--wat"},                                        // unknown
    };
    for (const auto& args : bad) {
        RunnerOptions o;
        std::string error;
        SCOPED_TRACE(args.back());
        EXPECT_FALSE(parse(args, o, error));
        EXPECT_FALSE(error.empty());
    }
}

// An application that journals its launch and puts a tappable scene up.
class TestApp final : public Application {
public:
    bool applicationDidFinishLaunching() override {
        launched = true;
        Director::getInstance()->runWithScene(Scene::create());
        return true;
    }
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}
    bool launched = false;
};

TEST(HeadlessRunnerTest, RunsTheFramesSeedsAndEnds) {
    RunnerOptions o;
    std::string error;
    ASSERT_TRUE(parse({"--headless", "--frames", "30", "--seed", "7", "--size", "640x360", "--tap", "5,5@2", "--back", "@3"},
                      o, error));
    LogCapture log;
    TestApp app;
    EXPECT_EQ(HeadlessRunner(o).run(&app), 0);
    EXPECT_TRUE(app.launched);
    EXPECT_TRUE(log.contains("headless run ended after 30 frames"));
    Random::instance().seed(7);
    const uint32_t expected = Random::instance().arc4random();
    ASSERT_TRUE(parse({"--frames", "1", "--seed", "7"}, o, error));
    EXPECT_EQ(HeadlessRunner(o).run(nullptr), 0);
    EXPECT_EQ(Random::instance().arc4random(), expected);  // the empty scene draws nothing random
}

// A layer that notes in which frame (counted from 1, as --tap and --back count) each
// tap and back key reaches it.
class FrameJournalLayer final : public Layer {
public:
    bool init(std::vector<std::string>* journal) {
        if (!Layer::init()) return false;
        journal_ = journal;
        setTouchEnabled(true);
        setKeyboardEnabled(true);
        return true;
    }
    bool onTouchBegan(Touch* t, Event*) override {
        note("down " + std::to_string(static_cast<int>(t->getLocation().x)) + "," +
             std::to_string(static_cast<int>(t->getLocation().y)));
        return true;
    }
    void onTouchMoved(Touch* t, Event*) override {
        note("move " + std::to_string(static_cast<int>(t->getLocation().x)) + "," +
             std::to_string(static_cast<int>(t->getLocation().y)));
    }
    void onTouchEnded(Touch* t, Event*) override {
        note("up " + std::to_string(static_cast<int>(t->getLocation().x)) + "," +
             std::to_string(static_cast<int>(t->getLocation().y)));
    }
    void onKeyReleased(KeyCode key, Event*) override { note("key " + std::to_string(static_cast<int>(key))); }

private:
    void note(const std::string& what) {
        journal_->push_back(what + " @" + std::to_string(Director::getInstance()->getTotalFrames() + 1));
    }
    std::vector<std::string>* journal_ = nullptr;
};

// An application whose first scene holds one FrameJournalLayer.
class JournalApp final : public Application {
public:
    bool applicationDidFinishLaunching() override {
        Scene* scene = Scene::create();
        scene->addChild(createAutoreleased<FrameJournalLayer>(&journal));
        Director::getInstance()->runWithScene(scene);
        return true;
    }
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}
    std::vector<std::string> journal;
};

TEST(HeadlessRunnerTest, ScriptedTapsAndBackKeysArriveInTheirFrames) {
    RunnerOptions o;
    std::string error;
    ASSERT_TRUE(parse({"--headless", "--frames", "12", "--tap", "30,40@4", "--back", "@7", "--tap", "5,6@10", "--back", "@10"},
                      o, error))
        << error;
    JournalApp app;
    EXPECT_EQ(HeadlessRunner(o).run(&app), 0);
    EXPECT_EQ(app.journal, (std::vector<std::string>{"down 30,40 @4", "up 30,40 @4", "key 6 @7", "down 5,6 @10",
                                                      "up 5,6 @10", "key 6 @10"}));
}

// A node that counts the frames that drew it.
class DrawCounter final : public Node {
public:
    void draw(Renderer&, const AffineTransform&) override { ++draws; }
    int draws = 0;
};

// An application whose scene holds a DrawCounter and counts its own per-frame updates.
class CountingApp final : public Application {
public:
    bool applicationDidFinishLaunching() override {
        Scene* scene = Scene::create();
        counter = createAutoreleased<DrawCounter>();
        scene->addChild(counter);
        scene->schedule([this](float) { ++updates; }, "count");
        Director::getInstance()->runWithScene(scene);
        counter->retain();
        return true;
    }
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}
    DrawCounter* counter = nullptr;
    int updates = 0;
};

// Without drawing, the frames still run their timers; with it, every frame draws.
TEST(HeadlessRunnerTest, NoDrawRunsTheFramesWithoutDrawing) {
    for (const bool noDraw : {false, true}) {
        SCOPED_TRACE(noDraw);
        RunnerOptions o;
        std::string error;
        std::vector<const char*> args = {"--headless", "--frames", "20"};
        if (noDraw) args.push_back("--no-draw");
        ASSERT_TRUE(parse(args, o, error)) << error;
        EXPECT_EQ(o.noDraw, noDraw);
        CountingApp app;
        EXPECT_EQ(HeadlessRunner(o).run(&app), 0);
        EXPECT_GE(app.updates, 19);
        EXPECT_EQ(app.counter->draws, noDraw ? 0 : 20);
        app.counter->release();
    }
}

// A drag puts the finger down in its frame, moves it a tenth of the way in each of the next ten
// frames and lifts it at the end point in the frame after them.
TEST(HeadlessRunnerTest, AScriptedDragMovesInStepsAndLiftsAtItsEnd) {
    RunnerOptions o;
    std::string error;
    ASSERT_TRUE(parse({"--headless", "--frames", "20", "--drag", "100,50:200,150@3"}, o, error)) << error;
    JournalApp app;
    EXPECT_EQ(HeadlessRunner(o).run(&app), 0);
    std::vector<std::string> expected{"down 100,50 @3"};
    for (int i = 1; i <= 10; ++i) {
        expected.push_back("move " + std::to_string(100 + 10 * i) + "," + std::to_string(50 + 10 * i) + " @" +
                           std::to_string(3 + i));
    }
    expected.push_back("up 200,150 @14");
    EXPECT_EQ(app.journal, expected);
}

// A held finger goes down in its frame and is never moved nor lifted, even as the run ends.
TEST(HeadlessRunnerTest, AHeldFingerStaysDownToTheEnd) {
    RunnerOptions o;
    std::string error;
    ASSERT_TRUE(parse({"--headless", "--frames", "9", "--hold", "30,40@9"}, o, error)) << error;
    JournalApp app;
    EXPECT_EQ(HeadlessRunner(o).run(&app), 0);
    EXPECT_EQ(app.journal, std::vector<std::string>{"down 30,40 @9"});
}

TEST(FileUtilsTest, SearchPathsUnderTheResourceRoot) {
    const auto root = std::filesystem::temp_directory_path() / "varnholt2-fileutils-test";
    std::filesystem::create_directories(root / "res" / "UI");
    std::ofstream(root / "res" / "UI" / "logo.png") << "x";
    std::ofstream(root / "top.txt") << "x";
    FileUtils& files = FileUtils::getInstance();
    files.reset();
    files.setResourceRoot(root.string());
    EXPECT_FALSE(files.isFileExist("UI/logo.png"));
    files.addSearchPath("res");
    files.addSearchPath("res");  // once only
    EXPECT_EQ(files.getSearchPaths().size(), 2u);
    EXPECT_EQ(files.fullPathForFilename("UI/logo.png"), (root / "res" / "UI" / "logo.png").string());
    EXPECT_TRUE(files.isFileExist("top.txt"));
    EXPECT_FALSE(files.isFileExist("UI"));  // a folder is not a file
    EXPECT_EQ(files.fullPathForFilename("missing.png"), "");
    EXPECT_TRUE(files.isFileExist((root / "top.txt").string()));
    files.reset();
    std::filesystem::remove_all(root);
}

}  // namespace
