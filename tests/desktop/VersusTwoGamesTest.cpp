// Two whole games in one process, each with its own engine slot, data folder and scripted host,
// paired as versus peers: they take turns a frame at a time and play each other by taps.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "actors/summon/SummonIconSprite.h"
#include "app/CurrentScreen.h"
#include "app/SceneRegistry.h"
#include "app/SpineButton.h"
#include "battle/hud/StageScoreUI.h"
#include "battle/lane/BattleLayer.h"
#include "desktop/ApplicationFactory.h"
#include "desktop/GameRegistration.h"
#include "engine/Application.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/SettingsStore.h"
#include "engine/headless/GameSlot.h"
#include "host/Platform.h"
#include "host/ScriptedHost.h"
#include "state/records/PlayerState.h"
#include "state/save/SaveStore.h"
#include "state/screens/CloudMainMenu.h"
#include "state/screens/MainMenu.h"
#include "state/services/DeviceLanguage.h"
#include "tests/engine/MediaFixture.h"
#include "tests/engine/TempFolder.h"
#include "units/screens/BattleReadyLayer.h"

namespace {

// One whole game: its engine slot, data folder, host and backend, and the screens the host's
// calls reach, kept while the other game has its turn.
class Game final {
public:
    // A fresh data folder whose save has the two starting cards in the formation, and the game
    // launched as the executable launches it.
    Game() {
        enter();
        host = std::make_unique<host::ScriptedHost>();
        backend = std::make_unique<eng::HeadlessBackend>();
        eng::Director::getInstance()->setVisibleSize({1920, 1080});
        EXPECT_TRUE(eng::SettingsStore::instance().open(folder.path()));
        PlayerState state;
        state.resetToFresh(false);
        state.curBtType = static_cast<int32_t>(BtType::Lane);
        for (int32_t slot = 0; slot < 2; ++slot) {
            state.myCardArray_MEM.at(static_cast<std::size_t>(slot))->is_Formed = 1;
            state.myCardArray_MEM.at(static_cast<std::size_t>(slot))->idxFormed = slot;
        }
        EXPECT_TRUE(SaveStore::saveGameData(state));
        host::Platform::install(host.get(), host.get(), &host->ads, &host->rating);
        app = createApplication();
        EXPECT_TRUE(app->applicationDidFinishLaunching());
        leave();
    }
    ~Game() {
        enter();
        app.reset();
        backend.reset();  // in its slot: it lets go of the slot director's renderer
        host.reset();
        leave();
    }
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // What a game keeps besides its slot is switched with it: the host the game talks to and
    // the screens that the host's calls reach.
    void enter() {
        slot.switchIn();
        if (host) host::Platform::install(host.get(), host.get(), &host->ads, &host->rating);
        CurrentScreen<BattleReadyLayer>::set(readyScreen);
        CurrentScreen<CloudMainMenu>::set(cloudMenu);
    }
    void leave() {
        readyScreen = CurrentScreen<BattleReadyLayer>::get();
        cloudMenu = CurrentScreen<CloudMainMenu>::get();
        CurrentScreen<BattleReadyLayer>::set(nullptr);
        CurrentScreen<CloudMainMenu>::set(nullptr);
        host::Platform::uninstall();
        eng::GameSlot::switchOut();
    }
    void frame() {
        enter();
        backend->advanceFrame();
        leave();
    }
    // Runs `body` in this game's turn, between two frames.
    void during(const std::function<void()>& body) {
        enter();
        body();
        leave();
    }
    // A tap on the point of the world, seen in this game's next frame.
    void tap(eng::Vec2 at) {
        during([&] { backend->tap(at); });
    }

    // The screen layer of the running scene (read in the game's turn).
    template <class Screen>
    Screen* running() {
        Screen* found = nullptr;
        during([&] {
            eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
            if (!scene) return;
            for (eng::Node* child : scene->getChildren()) {
                if (auto* screen = dynamic_cast<Screen*>(child)) found = screen;
            }
        });
        return found;
    }
    // The saved player state in the game's own data folder.
    PlayerState stored() {
        PlayerState state;
        during([&] {
            state.resetToFresh(false);
            SaveStore::loadGameData(state);
        });
        return state;
    }

    eng::GameSlot slot;
    TempFolder folder;
    std::unique_ptr<host::ScriptedHost> host;
    std::unique_ptr<eng::HeadlessBackend> backend;
    std::unique_ptr<eng::Application> app;
    BattleReadyLayer* readyScreen = nullptr;
    CloudMainMenu* cloudMenu = nullptr;
};

class VersusTwoGamesTest : public MediaFixture {
protected:
    void SetUp() override {
        MediaFixture::SetUp();
        DeviceLanguage::setCode("en_US.UTF-8");
        SceneRegistry::reset();
        registerGame();
        eng::Random::instance().seed(1);
        a = std::make_unique<Game>();
        b = std::make_unique<Game>();
        host::ScriptedHost::pair(*a->host, *b->host);
    }
    void TearDown() override {
        b.reset();
        a.reset();
        DeviceLanguage::setCode("");
        MediaFixture::TearDown();
    }

    // Frames of both games, one of each in turn.
    void bothFrames(int n) {
        for (int i = 0; i < n; ++i) {
            a->frame();
            b->frame();
        }
    }
    // Frames in turn until `done` holds (false when it never did within `limit` pairs).
    bool bothFramesUntil(const std::function<bool()>& done, int limit) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            bothFrames(1);
        }
        return done();
    }
    static eng::Vec2 worldOf(const eng::Node* node) {
        return node->getParent()->convertToWorldSpace(node->getPosition());
    }

    // The road of both players: the title, the main menu's VS button and the versus screen's,
    // pressed a second later on the second game, to the versus battle each game makes.
    void bothToBattle() {
        bothFrames(120);
        for (Game* game : {a.get(), b.get()}) game->tap({960, 540});
        bothFrames(120);
        for (Game* game : {a.get(), b.get()}) {
            MainMenu* menu = game->running<MainMenu>();
            ASSERT_NE(menu, nullptr);
            game->tap(worldOf(menu->getButton(MainMenu::VsBattle)));
        }
        ASSERT_TRUE(bothFramesUntil([&] { return a->running<BattleReadyLayer>() && b->running<BattleReadyLayer>(); },
                                    300));
        bothFrames(60);
        for (Game* game : {a.get(), b.get()}) {
            BattleReadyLayer* ready = game->running<BattleReadyLayer>();
            ASSERT_NE(ready, nullptr);
            EXPECT_TRUE(ready->isVS);
            game->tap(worldOf(ready->vsBtn));
            bothFrames(60);
        }
        ASSERT_TRUE(bothFramesUntil([&] { return battleOf(*a) && battleOf(*b); }, 600));
        ASSERT_TRUE(bothFramesUntil([&] { return battleOf(*a)->isBattleStarted && battleOf(*b)->isBattleStarted; },
                                    1200));
    }
    // The versus battle running in the game, found through its battle-ready screen.
    static BattleLayer* battleOf(Game& game) {
        BattleReadyLayer* ready = game.readyScreen;
        auto* battle = ready ? dynamic_cast<BattleLayer*>(ready->curBattleLayer) : nullptr;
        return battle && battle->isRunning() ? battle : nullptr;
    }
    // The first game's player drags the fixed Farmer of its formation onto a tile.
    void placeFarmer() {
        BattleLayer* battle = battleOf(*a);
        SummonIconSprite* farmer = nullptr;
        for (SummonIconSprite* icon : battle->mySummonIconArray) {
            if (icon->cardMEM && icon->cardMEM->unitKind == static_cast<int32_t>(UnitKind::Farmer)) farmer = icon;
        }
        ASSERT_NE(farmer, nullptr);
        const eng::Vec2 tile = battle->returnTileWith_pXpY(3, 2)->getPosition();
        a->during([&] { a->backend->touchDown(farmer->getPosition() + eng::Vec2(0, 76)); });
        bothFrames(1);
        a->during([&] { a->backend->touchMove(tile); });
        bothFrames(1);
        a->during([&] { a->backend->touchUp(tile); });
        bothFrames(1);
    }

    std::unique_ptr<Game> a, b;
};

// Both games meet, agree on the stage and shake hands; the first places a unit, which stands on
// the second's field mirrored and scores for its owner on both; the versus clock ends the battle
// with one result seen from both sides, and each game saves its own count of the match.
TEST_F(VersusTwoGamesTest, TwoGamesPlayOneBattleToOneResult) {
    ASSERT_NO_FATAL_FAILURE(bothToBattle());
    BattleLayer* first = battleOf(*a);
    BattleLayer* second = battleOf(*b);
    EXPECT_FALSE(first->isDummyVS);
    EXPECT_FALSE(second->isDummyVS);
    EXPECT_EQ(first->curRegion, second->curRegion);
    EXPECT_EQ(first->curStageNo, second->curStageNo);

    const std::size_t rivals = second->enemyUnitArray.size();
    ASSERT_NO_FATAL_FAILURE(placeFarmer());
    bothFrames(2);
    ASSERT_EQ(second->enemyUnitArray.size(), rivals + 1);
    EXPECT_EQ(second->enemyUnitArray.back()->curTile->pX, 5);  // column 3 mirrored
    EXPECT_EQ(second->enemyUnitArray.back()->curTile->pY, 2);
    EXPECT_EQ(first->stageScoreUI->score_Mine, 30);
    EXPECT_EQ(second->stageScoreUI->score_Rival, 30);

    ASSERT_TRUE(bothFramesUntil([&] { return first->isBattleEnded && second->isBattleEnded; }, 400 * 60));
    EXPECT_EQ(first->vsResult, VsResultType::Win);
    EXPECT_EQ(second->vsResult, VsResultType::Lose);
    EXPECT_EQ(first->stageScoreUI->score_Mine, second->stageScoreUI->score_Rival);
    EXPECT_EQ(first->stageScoreUI->score_Rival, second->stageScoreUI->score_Mine);

    bothFrames(15 * 60);  // the banner, the cash-back and the reward
    const PlayerState won = a->stored();
    const PlayerState lost = b->stored();
    EXPECT_EQ(won.amt_Match_Mine, 1);
    EXPECT_EQ(won.amt_Match_Mine_Win, 1);
    EXPECT_EQ(lost.amt_Match_Mine, 1);
    EXPECT_EQ(lost.amt_Match_Mine_Win, 0);
}

// The second game is gone mid-battle (its host leaves the room and it runs no more frames): the
// first hands the rival to the dummy versus AI and plays on to a result.
TEST_F(VersusTwoGamesTest, APeerLostMidBattleLeavesTheRivalToTheDummy) {
    ASSERT_NO_FATAL_FAILURE(bothToBattle());
    BattleLayer* first = battleOf(*a);
    bothFrames(120);
    b->during([&] { b->host->losePeer(); });
    b.reset();
    for (int i = 0; i < 5; ++i) a->frame();
    EXPECT_TRUE(first->isDummyVS);
    EXPECT_EQ(first->rivalSummonIconArray.size(), BattleBaseLayer::kDeckSize);
    for (int i = 0; i < 400 * 60 && !first->isBattleEnded; ++i) a->frame();
    EXPECT_TRUE(first->isBattleEnded);
    EXPECT_NE(first->vsResult, VsResultType::ByScore);
}

}  // namespace
