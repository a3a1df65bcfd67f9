/*
 * Follows the program from launch to the title screen. The delegate sets up the director and the
 * ads and puts the splash on stage; the splash gets a title scene from the registry, or a plain
 * one if none is set, and fades to it. The tests step the frames themselves and read the outcome
 * from the director, the captured log and the scripted host's list of calls. The last test goes
 * through the headless runner instead and sets up its own surroundings.
 */
#include "ScreenFixture.h"
#include "app/AppDelegate.h"
#include "app/IntroLayer.h"
#include "app/SceneRegistry.h"
#include "engine/ProcessReset.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "engine/TransitionScene.h"
#include "engine/headless/HeadlessRunner.h"

namespace {

class StartUpTest : public ScreenFixture {
protected:
    // Static because the registry is given a plain function, which cannot capture the fixture. It
    // lets a test recognise the scene that was made.
    static inline eng::Scene* madeTitle = nullptr;
    static eng::Scene* markedTitle() {
        madeTitle = eng::Scene::create();
        return madeTitle;
    }
};

TEST_F(StartUpTest, LogoFileAndScaleFollowTheWidth) {
    struct Case {
        eng::Size size;
        const char* file;
        float scale;
    };
    // 1280 is the first width that takes the larger file. One point less takes the smaller file at
    // twice the scale, about 1.332 against 0.667.
    for (const Case& c : {Case{{1280, 720}, "UI/BI/BI_fhd.png", 1280.0f / 1920},
                          Case{{1279, 720}, "UI/BI/BI_hd.png", 2 * 1279.0f / 1920},
                          Case{{2560, 1440}, "UI/BI/BI_fhd.png", 2560.0f / 1920}}) {
        start(c.size);
        IntroLayer* intro = IntroLayer::create();
        ASSERT_NE(intro, nullptr);
        // The count is checked before the first child is taken, and the cast gives null if that
        // child is not a sprite.
        ASSERT_EQ(intro->getChildrenCount(), 1u);
        auto* logo = dynamic_cast<eng::Sprite*>(intro->getChildren()[0]);
        ASSERT_NE(logo, nullptr);
        EXPECT_EQ(logo->getTexture()->getName(), c.file);
        EXPECT_FLOAT_EQ(logo->getScale(), c.scale);
        EXPECT_EQ(logo->getPosition(), eng::Vec2(c.size.width / 2, c.size.height / 2));
        // The logo keeps the initial format; later textures load as 16-bit RGBA.
        EXPECT_EQ(logo->getTexture()->getPixelFormat(), eng::PixelFormat::RGBA8888);
        EXPECT_EQ(director()->getDefaultPixelFormat(), eng::PixelFormat::RGBA4444);
    }
}

TEST_F(StartUpTest, SplashFadesToTheTitleOnceOnStage) {
    // The title has to be registered before the splash comes on stage, because that is when it is
    // built.
    SceneRegistry::set<SceneTarget::Title>(&StartUpTest::markedTitle);
    director()->replaceScene(IntroLayer::createScene());
    backend.advanceFrame();
    ASSERT_NE(madeTitle, nullptr);  // built while the splash came on stage
    backend.advanceFrame();
    EXPECT_TRUE(director()->isInTransition());
    // Checking at 0.9 s and again 0.2 s later brackets a fade of about one second without relying
    // on its exact last frame.
    seconds(0.9f);
    EXPECT_TRUE(director()->isInTransition());
    seconds(0.2f);
    EXPECT_FALSE(director()->isInTransition());
    EXPECT_EQ(director()->getRunningScene(), madeTitle);
    // The splash was replaced, not left underneath, so there is nothing to go back to.
    EXPECT_EQ(director()->getSceneStackSize(), 1u);
}

TEST_F(StartUpTest, WithoutATitleAnEmptyScreenOnTheScreenBaseStandsIn) {
    start({1280, 720});
    eng::Scene* standIn = IntroLayer::makeTitleScene();
    ASSERT_NE(standIn, nullptr);
    EXPECT_EQ(logLines("no title screen yet"), 1u);
    ASSERT_EQ(standIn->getChildrenCount(), 1u);
    EXPECT_NE(dynamic_cast<BaseLayer*>(standIn->getChildren()[0]), nullptr);
    // The retina figure is the width over 1920: 1280 / 1920 = 0.666667.
    EXPECT_EQ(logLines("BaseLayer_init : winSize - width:1280, height:720 retina:0.666667"), 1u);
}

TEST_F(StartUpTest, LaunchSetsTheFrameIntervalSearchPathAdsAndRunsTheSplash) {
    director()->reset();
    // An odd interval is set first, so the 1/60 found below must come from the launch itself.
    director()->setAnimationInterval(0.5);
    AppDelegate app;
    EXPECT_EQ(app.windowTitle(), "Varnholt2");
    ASSERT_TRUE(app.applicationDidFinishLaunching());
    EXPECT_DOUBLE_EQ(director()->getAnimationInterval(), 1.0 / 60.0);
    const auto& paths = eng::FileUtils::getInstance().getSearchPaths();
    EXPECT_EQ(paths.back(), "res");
    // Comparing the whole list fixes the order too: the ads are started before one is cached.
    EXPECT_EQ(scripted.calls(), (std::vector<std::string>{"ads.init()", "ads.cache(gameover)"}));
    // The first frame brings the splash on stage and the second starts the fade.
    backend.advanceFrames(2);
    EXPECT_TRUE(director()->isInTransition());  // the splash is on stage and fading out
    EXPECT_TRUE(eng::ResourceRegistry::getInstance().wasRequested("UI/BI/BI_fhd.png"));

    // Background and foreground only stop and start the animation loop.
    eng::Scene* running = director()->getRunningScene();
    app.applicationDidEnterBackground();
    EXPECT_FALSE(director()->isAnimating());
    // Frames keep coming from the backend while the loop is stopped, and the running scene must be
    // the same one afterwards.
    backend.advanceFrames(5);
    app.applicationWillEnterForeground();
    EXPECT_TRUE(director()->isAnimating());
    EXPECT_EQ(director()->getRunningScene(), running);
}

TEST_F(StartUpTest, LaunchWithoutAnAdServiceStillRunsTheSplash) {
    director()->reset();
    // The services are removed before the launch, which must then log the lack once and carry on.
    host::Platform::uninstall();
    AppDelegate app;
    ASSERT_TRUE(app.applicationDidFinishLaunching());
    EXPECT_EQ(logLines("no ad service"), 1u);
    backend.advanceFrame();
    EXPECT_NE(director()->getRunningScene(), nullptr);
}

// What `varnholt2 --headless --frames 120 --size 1280x720` runs.
TEST(StartUpRunTest, HeadlessRunShowsTheScreenBaseStartUpLine) {
    eng::LogCapture log;
    // The platform is handed pointers into this object, so it has to stay alive for the whole run.
    host::ScriptedHost scripted;
    host::Platform::install(&scripted, &scripted, &scripted.ads, &scripted.rating);
    eng::RunnerOptions options;
    options.headless = true;
    // At 60 frames a second this is two seconds, longer than the splash's fade.
    options.frames = 120;
    options.size = {1280, 720};
    options.seed = 1;
    AppDelegate app;
    EXPECT_EQ(eng::HeadlessRunner(options).run(&app), 0);
    EXPECT_TRUE(log.contains("BaseLayer_init : winSize - width:1280, height:720 retina:0.666667"));
    EXPECT_TRUE(log.contains("IntroLayer::init"));
    // There is no fixture to clean up here, so the test resets the shared state itself.
    eng::ProcessReset::run();
}

}  // namespace
