/*
 * Drives the shared AudioEngine with small files written for each test, and checks both what the
 * engine answers and what reached the fixture's backend. The tests name files by relative path,
 * while the backend records full ones, so full() turns the first into the second. Two tests swap
 * the backend, for none or for one that refuses every file, and put the fixture's back at their
 * end.
 */
#include <gtest/gtest.h>

#include "MediaFixture.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioEngine.h"

using namespace eng;

namespace {

class AudioTest : public MediaFixture {
protected:
    AudioEngine* audio() { return AudioEngine::getInstance(); }
    std::string full(const std::string& name) { return (root / name).string(); }
};

TEST_F(AudioTest, MusicPlaysLoopsAndStops) {
    writeFile("Sound/bgm_title.mp3", "x");
    audio()->preloadBackgroundMusic("Sound/bgm_title.mp3");
    audio()->playBackgroundMusic("Sound/bgm_title.mp3", true);
    EXPECT_TRUE(audio()->isBackgroundMusicPlaying());
    EXPECT_EQ(backend.audio().musicPath(), full("Sound/bgm_title.mp3"));
    EXPECT_TRUE(backend.audio().musicLoops());
    EXPECT_EQ(backend.audio().preloadCount(full("Sound/bgm_title.mp3")), 1u);
    audio()->stopBackgroundMusic();
    EXPECT_FALSE(audio()->isBackgroundMusicPlaying());
}

TEST_F(AudioTest, MissingFileIsSilentRememberedAndNotPlaying) {
    writeFile("Sound/bgm_main.mp3", "x");
    audio()->playBackgroundMusic("Sound/bgm_main.mp3", true);
    // Three requests for the same missing file: the log gets one line for it, while the registry
    // counts all 3.
    for (int tick = 0; tick < 3; ++tick) audio()->playBackgroundMusic("Sound/bgm_battle.mp3", true);
    EXPECT_FALSE(audio()->isBackgroundMusicPlaying());  // the missing track replaced the playing one
    EXPECT_TRUE(audio()->isKnownSilent("Sound/bgm_battle.mp3"));
    EXPECT_FALSE(audio()->playEffect("Sound/eff_itemget.mp3"));
    EXPECT_FALSE(audio()->playEffect("Sound/eff_itemget.mp3"));
    EXPECT_EQ(backend.audio().effectCount(), 0u);
    EXPECT_EQ(logLines("bgm_battle.mp3"), 1u);
    EXPECT_EQ(logLines("eff_itemget.mp3"), 1u);
    // Every request is on record, for tests of what a screen asked for.
    EXPECT_EQ(ResourceRegistry::getInstance().requestCount("Sound/bgm_battle.mp3"), 3u);
    // Each name is listed once, at the place of its first request, though two of them were asked
    // for more than once.
    EXPECT_EQ(ResourceRegistry::getInstance().sounds(),
              (std::vector<std::string>{"Sound/bgm_main.mp3", "Sound/bgm_battle.mp3", "Sound/eff_itemget.mp3"}));
    // Created later, the file is still not looked up again.
    writeFile("Sound/eff_itemget.mp3", "x");
    EXPECT_FALSE(audio()->playEffect("Sound/eff_itemget.mp3"));
}

TEST_F(AudioTest, EffectsCarryPitchPanGainAndVolumesAreClamped) {
    writeFile("Sound/eff_expup.mp3", "x");
    EXPECT_TRUE(audio()->playEffect("Sound/eff_expup.mp3", 1.5f, -3.0f, 2.0f));
    EXPECT_TRUE(audio()->playEffect("Sound/eff_expup.mp3"));
    EXPECT_EQ(backend.audio().playCount(full("Sound/eff_expup.mp3")), 2u);
    // This is the second of the two plays above, the one made with the defaults, hence pitch 1 and
    // pan 0.
    const auto& first = backend.audio().lastEffect();
    EXPECT_EQ(first.pitch, 1.0f);
    EXPECT_EQ(first.pan, 0.0f);
    // Pan -3 is clamped to -1 and gain 2 to 1, while pitch 1.5 passes unchanged.
    audio()->playEffect("Sound/eff_expup.mp3", 1.5f, -3.0f, 2.0f);
    EXPECT_EQ(backend.audio().lastEffect().pitch, 1.5f);
    EXPECT_EQ(backend.audio().lastEffect().pan, -1.0f);
    EXPECT_EQ(backend.audio().lastEffect().gain, 1.0f);
    audio()->setBackgroundMusicVolume(0.7f);
    // 4 is clamped to 1, while the 0.7 above is in range and arrives as given.
    audio()->setEffectsVolume(4.0f);
    EXPECT_FLOAT_EQ(backend.audio().musicVolume(), 0.7f);
    EXPECT_FLOAT_EQ(audio()->getEffectsVolume(), 1.0f);
}

TEST_F(AudioTest, WithoutABackendEveryCallIsANoOp) {
    // The file exists, so the refusals below come from the lack of a backend alone.
    writeFile("Sound/bgm_title.mp3", "x");
    audio()->setBackend(nullptr);
    audio()->preloadBackgroundMusic("Sound/bgm_title.mp3");
    audio()->playBackgroundMusic("Sound/bgm_title.mp3", true);
    EXPECT_FALSE(audio()->isBackgroundMusicPlaying());
    EXPECT_FALSE(audio()->playEffect("Sound/bgm_title.mp3"));
    audio()->stopBackgroundMusic();
    audio()->setBackend(&backend.audio());
}

TEST_F(AudioTest, FileTheBackendCannotDecodeIsNotTriedAgain) {
    // Each call that is handed a file counts one try and, by the comma operator, returns false.
    struct Refusing final : AudioBackend {
        bool preloadMusic(const std::string&) override { return ++tries, false; }
        bool playMusic(const std::string&, bool) override { return ++tries, false; }
        void stopMusic() override {}
        bool isMusicPlaying() const override { return false; }
        void setMusicVolume(float) override {}
        bool playEffect(const std::string&, float, float, float) override { return ++tries, false; }
        void setEffectsVolume(float) override {}
        int tries = 0;
    } refusing;
    writeFile("Sound/broken.m4a", "x");
    audio()->setBackend(&refusing);
    audio()->playBackgroundMusic("Sound/broken.m4a", true);
    audio()->playBackgroundMusic("Sound/broken.m4a", true);
    // Silence is remembered by file, not by kind of use: a failure as music also spares the try as
    // an effect.
    audio()->playEffect("Sound/broken.m4a");
    // The refusing backend is a local object, so the engine must let go of it before the test
    // returns.
    audio()->setBackend(&backend.audio());
    EXPECT_EQ(refusing.tries, 1);
    EXPECT_TRUE(audio()->isKnownSilent("Sound/broken.m4a"));
}

}  // namespace
