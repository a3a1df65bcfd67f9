/*
 * Checks what viewStageClear() does once a battle is decided: it turns units to stone, stops the
 * music, shows the animation and plays the sound that fit the result, and later hands over to the
 * cash back once. The first test follows one victory through time; the second runs a table of
 * results, each on a new battle. Both read the outcome from the resource registry and the audio
 * backend, which record what was asked of them.
 */
#include "engine/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "tests/battle/BattleFixture.h"

namespace {

using ResultBannerTest = BattleFixture;

constexpr const char* kBanner = "ObbImg2/UISpn/uisp_07_victory.json";

TEST_F(ResultBannerTest, BannerFreezesTheFieldAndHandsOverToTheCashBack) {
    // Without a file to play, the check for silence further down would prove nothing.
    writeFile("Sound/bgm_forest.mp3", "x");
    FieldBattle* battle = startedBattle();
    battle->setBGM("Sound/bgm_forest.mp3", true);
    UnitSprite* mine = unitOf(battle, UnitKind::Soldier, true);
    UnitSprite* enemy = unitOf(battle, UnitKind::Soldier, false);
    battle->engageUnit(mine, 0, 1, true);
    battle->engageUnit(enemy, 8, 1, true);
    for (UnitSprite* u : {mine, enemy}) {
        // A ten-second move is still under way when the banner appears, so zero running actions
        // means that it was stopped and did not just finish.
        u->curActState = UnitActState::Walk;
        u->runAction(eng::MoveBy::create(10.0f, eng::Vec2(100, 0)));
    }
    battle->isMissionOK = true;
    const std::size_t banners = childrenAtZ(battle, BaseLayer::kZBanner).size();
    battle->viewStageClear();
    for (UnitSprite* u : {mine, enemy}) {
        EXPECT_EQ(u->curActState, UnitActState::Stone);
        EXPECT_EQ(u->getNumberOfRunningActions(), 0u);
    }
    EXPECT_FALSE(eng::AudioEngine::getInstance()->isBackgroundMusicPlaying());
    frames(1);
    EXPECT_TRUE(eng::ResourceRegistry::getInstance().wasAnimationRequested("victory", kBanner));
    // The handover falls between 2.6 s and 2.7 s after the first frame; the five seconds that
    // follow show that it is not repeated.
    seconds(2.6f);
    EXPECT_EQ(battle->cashBacks, 0);
    seconds(0.1f);
    EXPECT_EQ(battle->cashBacks, 1);
    seconds(5.0f);
    EXPECT_EQ(battle->cashBacks, 1);
    EXPECT_EQ(childrenAtZ(battle, BaseLayer::kZBanner).size(), banners);  // the banner removed itself
}

TEST_F(ResultBannerTest, BannerAndSoundFollowTheResult) {
    FakeReadyScreen ready;
    struct Case {
        const char* what;
        FieldBattle::Setup setup;
        VsResultType result;
        int32_t mission;
        bool missionOK, effects;
        const char* animation;
        const char* sound;
    };
    const Case cases[] = {
        {"versus draw", {.vs = true, .link = &ready}, VsResultType::Draw, 0, false, true, "draw", "Sound/eff_dung1.mp3"},
        {"versus draw, effects off", {.vs = true, .link = &ready}, VsResultType::Draw, 0, false, false, "draw", nullptr},
        {"versus loss", {.vs = true, .link = &ready}, VsResultType::Lose, 0, false, true, "defeat",
         "Sound/eff_herodead.mp3"},
        {"a failed mission", {}, VsResultType::ByScore, 2, false, true, "mfail", "Sound/eff_herodead.mp3"},
        {"a stage cleared", {}, VsResultType::ByScore, 0, true, true, "victory", "Sound/victory_01.m4a"},
    };
    for (const char* file : {"Sound/eff_dung1.mp3", "Sound/eff_herodead.mp3", "Sound/victory_01.m4a"}) writeFile(file, "x");
    for (const Case& c : cases) {
        // The registry remembers earlier requests, so without a reset the second draw would pass
        // on the first one's animation.
        eng::ResourceRegistry::getInstance().reset();
        // The effect count runs on across cases, so only its growth is compared.
        const unsigned before = backend.audio().effectCount();
        FieldBattle* battle = startedBattle(c.setup, c.effects);
        battle->vsResult = c.result;
        battle->curMissionType = c.mission;
        battle->isMissionOK = c.missionOK;
        battle->viewStageClear();
        frames(1);
        EXPECT_TRUE(eng::ResourceRegistry::getInstance().wasAnimationRequested(c.animation, kBanner)) << c.what;
        EXPECT_EQ(backend.audio().effectCount() - before, c.sound ? 1u : 0u) << c.what;
        // A silent case leaves the previous case's effect as the last one, so there is no path to
        // compare.
        if (c.sound) {
            EXPECT_EQ(backend.audio().lastEffect().path, full(c.sound)) << c.what;
        }
    }
}

}  // namespace
