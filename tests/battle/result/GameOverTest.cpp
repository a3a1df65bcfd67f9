/*
 * Opens the game-over screen through the scene registry, as a normal or an infinite battle would,
 * and follows it along its timeline. The stored save, written before the screen opens, decides the
 * records shown and whether sound plays. The record panel and the sound come at 0.2 s, the title
 * is fully visible by about 2 s and the menu button arrives at 3.2 s. The main menu is replaced by
 * a recording maker, so the tests can count the requests for it and make one fail.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/SpineButton.h"
#include "battle/BattleRegistration.h"
#include "battle/result/GameOverLayer.h"
#include "battle/result/GameOverScene.h"
#include "engine/Director.h"
#include "engine/LabelAtlas.h"
#include "engine/Sprite.h"
#include "tests/state/screens/MenuFixture.h"

namespace {

class GameOverTest : public MenuFixture {
protected:
    // The base set-up runs first, and the two audio files are then written under the paths the
    // screen asks for. Their contents do not matter, because the tests look at play counts and the
    // music path, not at what is heard.
    void SetUp() override {
        MenuFixture::SetUp();
        registerBattleScenes();
        SceneRegistry::set<SceneTarget::MainMenu>([] { return RecordedScenes::made("MainMenu"); });
        writeFile(GameOverLayer::kDefeatSound, "sound");
        writeFile(GameOverLayer::kInfiniteMusic, "music");
    }
    // The registry is shared by the whole program, so it is emptied here to keep these makers out
    // of later tests.
    void TearDown() override {
        SceneRegistry::reset();
        MenuFixture::TearDown();
    }

    // The game-over screen as the lost battle asks for it, on stage over the stored state.
    GameOverLayer* openGameOver(bool infinite) {
        // Tests that loop open several screens in a row, so a transition left from the previous
        // pass is completed before the scene is replaced.
        finishTransition();
        eng::Scene* scene = SceneRegistry::make<SceneTarget::GameOver>(infinite);
        // A scene that cannot be made comes back as null, which the caller's assertion reports.
        if (!scene) return nullptr;
        director()->replaceScene(scene);
        frames(1);
        return running<GameOverLayer>();
    }
    // The record digits in the order they were added: best hours, minutes, seconds, then this run's.
    static std::vector<eng::LabelAtlas*> recordDigits(const GameOverLayer* screen) {
        std::vector<eng::LabelAtlas*> digits;
        // Picks the labels by their layer and drops whatever else shares it. The order of the
        // children is kept, and the placing test below depends on it when it indexes the digits.
        for (eng::Node* node : childrenAtZ(screen, GameOverLayer::kZRecordDigits)) {
            if (auto* label = dynamic_cast<eng::LabelAtlas*>(node)) digits.push_back(label);
        }
        return digits;
    }
    static std::vector<std::string> texts(const std::vector<eng::LabelAtlas*>& labels) {
        std::vector<std::string> found;
        for (const eng::LabelAtlas* label : labels) found.push_back(label->getString());
        return found;
    }
    // The count runs on through the whole test, so callers compare it with a value taken before
    // the screen opened.
    unsigned defeatSounds() { return backend.audio().playCount((root / GameOverLayer::kDefeatSound).string()); }
    // Playing once means that the right track is current, is running and is not set to loop.
    bool dungeonMusicOnce() {
        return backend.audio().musicPath() == (root / GameOverLayer::kInfiniteMusic).string() &&
               backend.audio().isMusicPlaying() && !backend.audio().musicLoops();
    }
};

TEST_F(GameOverTest, EachModeShowsItsTintSoundAndRecords) {
    struct Case {
        const char* name;
        bool infinite;
        bool effects;
        int32_t best, last;
        std::vector<std::string> rows;  // best then this run: hours, minutes, seconds
        bool badge;
    };
    // 3725 s is 1 * 3600 + 2 * 60 + 5. Hours stand without padding, minutes and seconds with two
    // digits.
    const std::vector<std::string> hourTwoFive = {"1", "02", "05", "1", "02", "05"};
    // The badge needs infinite mode and a last run that equals the best, but not at zero: 61 and
    // 61 earn it, 0 and 0 do not, nor does 59 against 7199.
    const Case cases[] = {
        {"normal", false, true, 3725, 3725, {}, false},
        {"normal, sound off", false, false, 0, 0, {}, false},
        {"infinite, a new best of 1:02:05", true, true, 3725, 3725, hourTwoFive, true},
        {"infinite, nothing recorded", true, true, 0, 0, {"0", "00", "00", "0", "00", "00"}, false},
        {"infinite, short of the best", true, true, 7199, 59, {"1", "59", "59", "0", "00", "59"}, false},
        {"infinite, sound off", true, false, 61, 61, {"0", "01", "01", "0", "01", "01"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        storeSave([&](PlayerState& s) {
            s.isEffOn = c.effects ? 1 : 0;
            s.bestRecord_Infinite = c.best;
            s.lastRecord_Infinite = c.last;
        });
        // Music left from the previous case would otherwise satisfy or spoil the check of this
        // one.
        backend.audio().stopMusic();
        const unsigned soundsBefore = defeatSounds();
        // Starting from a different format makes the later check show that opening the screen
        // switched it.
        director()->setDefaultPixelFormat(eng::PixelFormat::RGBA4444);  // the game's own default
        GameOverLayer* screen = openGameOver(c.infinite);
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->isInfiniteMode(), c.infinite);
        EXPECT_EQ(screen->getScene(), director()->getRunningScene());
        EXPECT_EQ(director()->getDefaultPixelFormat(), eng::PixelFormat::RGBA8888);
        EXPECT_EQ(screen->getBackground()->getColor(),
                  c.infinite ? eng::Color3B(180, 180, 250) : eng::Color3B(250, 180, 180));
        EXPECT_EQ(screen->getTitle()->getOpacity(), 0);
        EXPECT_TRUE(recordDigits(screen).empty());
        // Still short of 0.2 s, so the defeat sound must not have played.
        seconds(0.15f);
        EXPECT_EQ(defeatSounds(), soundsBefore);

        // At 0.2 s: the sound and the record panel.
        seconds(0.1f);
        EXPECT_EQ(screen->getBackground()->getOpacity(), 255);
        // The defeat sound belongs to the normal mode and the music to the infinite one. The same
        // effects setting silences both.
        EXPECT_EQ(defeatSounds() - soundsBefore, !c.infinite && c.effects ? 1u : 0u);
        EXPECT_EQ(dungeonMusicOnce(), c.infinite && c.effects);
        EXPECT_EQ(texts(recordDigits(screen)), c.rows);
        EXPECT_EQ(childrenAtZ(screen, GameOverLayer::kZRecordPanel).size(), c.infinite ? 1u : 0u);
        EXPECT_EQ(screen->getRecordBadge() != nullptr, c.badge);
        seconds(1.8f);
        EXPECT_EQ(screen->getTitle()->getOpacity(), 255);
        // By now about 2 s have passed; the title has faded in and the sound has not played a
        // second time.
        EXPECT_EQ(defeatSounds() - soundsBefore, !c.infinite && c.effects ? 1u : 0u);
    }
}

// At 1920 x 1080 the panel stands at (960, 480); the best row from (950, 508), this run's from
// (1022, 392), 110 apart; the badge at (534, 534) pulses between scale 1 and 1.2.
TEST_F(GameOverTest, RecordPanelPlacesItsRowsAndPulsesTheBadge) {
    // Equal and above zero, so that the badge appears along with the two rows.
    storeSave([](PlayerState& s) {
        s.bestRecord_Infinite = 3725;
        s.lastRecord_Infinite = 3725;
    });
    GameOverLayer* screen = openGameOver(true);
    ASSERT_NE(screen, nullptr);
    // Just after the panel comes at 0.2 s.
    seconds(0.25f);
    const std::vector<eng::LabelAtlas*> digits = recordDigits(screen);
    ASSERT_EQ(digits.size(), 6u);
    const struct {
        eng::Vec2 at;
        eng::Color3B colour;
        uint8_t opacity;
    } expected[] = {
        {{950, 508}, {255, 180, 0}, 200},    {{1060, 508}, {255, 210, 0}, 210},    {{1170, 508}, {255, 242, 103}, 220},
        {{1022, 392}, {204, 204, 204}, 200}, {{1132, 392}, {240, 240, 240}, 210}, {{1242, 392}, {255, 255, 255}, 220},
    };
    for (std::size_t i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(digits[i]->getPosition(), expected[i].at);
        EXPECT_EQ(digits[i]->getColor(), expected[i].colour);
        EXPECT_EQ(digits[i]->getOpacity(), expected[i].opacity);
        // Anchored at the right bottom corner, a label grows to the left, so one-digit hours and
        // two-digit minutes both end exactly at their given place.
        EXPECT_EQ(digits[i]->getAnchorPoint(), eng::Vec2(1, 0));
    }
    eng::Sprite* badge = screen->getRecordBadge();
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->getPosition(), eng::Vec2(534, 534));
    EXPECT_EQ(badge->getLocalZOrder(), GameOverLayer::kZRecordBadge);
    // The badge has been up for about 0.05 s here. The three samples fall near 0.45, 1.05 and 1.45
    // s of its life and find it large, small and large again, which makes a pulse of about one
    // second.
    seconds(0.4f);
    EXPECT_NEAR(badge->getScale(), 1.2f, 0.05f);
    seconds(0.6f);
    EXPECT_NEAR(badge->getScale(), 1.0f, 0.05f);
    seconds(0.4f);
    EXPECT_NEAR(badge->getScale(), 1.2f, 0.05f);
}

// The button comes at 3.2 s; only a touch on it leads on, once, to the main menu with a 1 s fade.
TEST_F(GameOverTest, MenuButtonAloneReturnsToTheMainMenuOnce) {
    for (bool infinite : {false, true}) {
        SCOPED_TRACE(infinite ? "infinite" : "normal");
        storeSave();
        // The list of requests is static, so the first mode's entry would still be in it for the
        // second.
        RecordedScenes::calls.clear();
        GameOverLayer* screen = openGameOver(infinite);
        ASSERT_NE(screen, nullptr);
        const eng::Vec2 buttonPlace(960, 216);
        // 0.1 s before the button is due, so the tap below meets an empty place.
        seconds(3.1f);
        EXPECT_EQ(screen->getMenuButton(), nullptr);
        tapAt(buttonPlace);  // before the button: swallowed, nothing happens
        seconds(0.15f);
        SpineButton* button = screen->getMenuButton();
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->isVisible());
        EXPECT_EQ(button->getPosition(), buttonPlace);
        EXPECT_EQ(button->getKind(), 35);
        tapAt({200, 900});  // outside the button
        seconds(1.0f);
        // A touch elsewhere must neither ask for the menu nor change the screen, even a second
        // later.
        EXPECT_TRUE(RecordedScenes::calls.empty());
        EXPECT_EQ(running<GameOverLayer>(), screen);

        tapAt(buttonPlace);
        // The button hides at once on the touch, before the fade has finished, which is what keeps
        // a second tap from asking again.
        EXPECT_FALSE(button->isVisible());
        EXPECT_EQ(RecordedScenes::calls, std::vector<std::string>{"MainMenu"});
        // Still inside the 1 s fade, when the old screen has not yet gone.
        seconds(0.6f);
        tapAt(buttonPlace);  // the button is gone: a second touch does nothing
        finishTransition();
        EXPECT_EQ(RecordedScenes::calls, std::vector<std::string>{"MainMenu"});
        // The scene now running is the very one the recording maker handed out.
        EXPECT_EQ(director()->getRunningScene(), RecordedScenes::last);
    }
}

// A main menu that cannot be made leaves the player on the screen with the button back.
TEST_F(GameOverTest, MenuThatCannotBeMadeBringsTheButtonBack) {
    storeSave();
    GameOverLayer* screen = openGameOver(false);
    ASSERT_NE(screen, nullptr);
    seconds(3.3f);
    ASSERT_NE(screen->getMenuButton(), nullptr);
    // The maker still records the request but hands out no scene, so the count reaches 1 while the
    // screen stays.
    RecordedScenes::missing = true;
    tapAt({960, 216});
    EXPECT_EQ(RecordedScenes::calls.size(), 1u);
    EXPECT_TRUE(screen->getMenuButton()->isVisible());
    EXPECT_EQ(running<GameOverLayer>(), screen);
    // The menu can be made again, so the next tap has to be the second request and the one that
    // leads on.
    RecordedScenes::missing = false;
    seconds(1.0f);  // the button's re-arm delay
    tapAt({960, 216});
    finishTransition();
    EXPECT_EQ(RecordedScenes::calls.size(), 2u);
    EXPECT_EQ(director()->getRunningScene(), RecordedScenes::last);
}

}  // namespace
