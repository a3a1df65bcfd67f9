// The party game seen through its stand-ins in each language at two screen sizes: the player
// panels at the start, an item being carried, a steal with its hint, a won stage and both ends.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "battle/party/DogScore.h"
#include "state/save/SaveStore.h"
#include "tests/battle/party/PartyFixture.h"
#include "tests/state/screens/Readability.h"

namespace {

using namespace readability;

class PartyReadabilityTest : public PartyFixture {
protected:
    std::vector<std::string> check(const char* name, int32_t players, int32_t best,
                                   const std::function<void(DogFoodLayer*)>& play) {
        return faultsAcross(name, [&](eng::Size size, int32_t lang) -> const std::vector<Record>& {
            return open(size, lang, players, best, play);
        });
    }
    // A party game of the players on a stage of the size, in the language, with the stored best
    // record, played by `play`; the frame after it.
    const std::vector<Record>& open(eng::Size size, int32_t lang, int32_t players, int32_t best,
                                    const std::function<void(DogFoodLayer*)>& play) {
        start(size);
        eng::SettingsStore::instance().resetInMemory();
        PlayerState state;
        state.resetToFresh(false);
        state.curBtType = 3;
        state.languageType = lang;
        state.bestRecord_Party = best;
        SaveStore::saveGameData(state);
        DogFoodLayer* game = DogFoodLayer::create(players);
        if (!game) {
            ADD_FAILURE() << "no party game";
        } else {
            scene->addChild(game);
            frames(1);
            play(game);
        }
        frames(1);
        return backend.renderer().lastFrame();
    }
    // The item lifted and carried a third of the way toward the Moai, slowly.
    void carrying(DogFoodLayer* game) {
        parkEnemies(game);
        seconds(1.5f);
        const eng::Vec2 from = item(game);
        const eng::Vec2 to = from + (moai(game) - from) / 3;
        backend.touchDown(from);
        frames(1);
        const int steps = static_cast<int>((to - from).length() / 40.0f) + 1;
        for (int i = 1; i <= steps; ++i) {
            backend.touchMove(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
            frames(7);
        }
    }
    // Slot 0's delivery wins the stage: the victory banner and the stage's words, as they stand.
    void winStage(DogFoodLayer* game) {
        game->scoreOf(0)->amtScore = game->scoreOf(0)->amtGoal - 1;
        deliver(game);
        seconds(0.8f);
    }
    // An enemy below the path steals the item: its "It's Mine!" and, while the record is low,
    // the "Too Close!" hint, with the second first-play hint and the next player's banner.
    void stolen(DogFoodLayer* game) {
        parkEnemies(game);
        seconds(2.4f);
        const eng::Vec2 from = item(game);
        const eng::Vec2 to = from + eng::Vec2(0, -200);
        game->enemyUnitArray.at(0)->setPosition(to + eng::Vec2(60, 0));
        carry(from, to);
        seconds(1.0f);
    }
    // The item snatched by a flick: one move of 300 points, out of the safe zone, inside a speed
    // sample, while the enemies stand far off.
    void stolenTooFast(DogFoodLayer* game) {
        parkEnemies(game);
        seconds(2.4f);
        const eng::Vec2 from = item(game);
        backend.touchDown(from);
        frames(1);
        backend.touchMove(from + eng::Vec2(300, 0));
        frames(1);
        backend.touchUp(from + eng::Vec2(300, 0));
        seconds(1.0f);
    }
};

TEST_F(PartyReadabilityTest, PartyScreensReadThroughTheirStandIns) {
    const struct {
        const char* name;
        int32_t players;
        int32_t best;
        std::function<void(DogFoodLayer*)> play;
    } screens[] = {
        {"party panels of four", 4, 5, [this](DogFoodLayer*) { seconds(0.8f); }},
        {"party panels of one", 1, 5, [this](DogFoodLayer*) { seconds(2.0f); }},
        {"party carrying", 2, 5, [this](DogFoodLayer* g) { carrying(g); }},
        {"party steal", 2, 0, [this](DogFoodLayer* g) { stolen(g); }},
        {"party steal again", 2, 0, [this](DogFoodLayer* g) { stolen(g); }},
        {"party steal too fast", 2, 0, [this](DogFoodLayer* g) { stolenTooFast(g); }},
        {"party tutorial fail", 1, 0,
         [this](DogFoodLayer* g) {
             seconds(0.3f);
             failRelease(g);
             seconds(0.4f);
         }},
        {"party fail of four", 4, 5,
         [this](DogFoodLayer* g) {
             seconds(0.8f);
             failReleaseAt(g, eng::Vec2(0, 400));
             seconds(0.4f);
         }},
        {"party stage clear", 1, 5, [this](DogFoodLayer* g) { winStage(g); }},
        {"party stage clear of two", 2, 5, [this](DogFoodLayer* g) { winStage(g); }},
        {"party end of one", 1, 5,
         [this](DogFoodLayer* g) {
             g->scoreOf(0)->amtWin = 4;
             g->scoreOf(0)->curLife = 1;
             failRelease(g);
             seconds(6.0f);
         }},
        {"party end of two", 2, 5,
         [this](DogFoodLayer* g) {
             g->scoreOf(0)->curLife = 1;
             failRelease(g);
             seconds(1.5f);
         }},
    };
    std::vector<std::string> faults;
    for (const auto& screen : screens) {
        for (const std::string& fault : check(screen.name, screen.players, screen.best, screen.play)) {
            faults.push_back(fault);
        }
    }
    EXPECT_TRUE(faults.empty()) << joined(faults);
}

// Each player's face stands whole inside its panel, at both sizes, and leaves the naming to the
// panel's own label.
TEST_F(PartyReadabilityTest, EachFaceShowsWholeInItsPanel) {
    for (const eng::Size size : {eng::Size(1920, 1080), eng::Size(1280, 720)}) {
        SCOPED_TRACE(size.width);
        std::vector<Rect> panels;
        const std::vector<Record>& frame = open(size, 0, 4, 5, [&](DogFoodLayer* game) {
            seconds(0.8f);
            for (int32_t slot = 0; slot < 4; ++slot) {
                const DogScore* panel = game->scoreOf(slot);
                if (!panel) continue;
                const eng::Vec2 at = panel->getParent()->convertToWorldSpace(panel->getPosition());
                panels.emplace_back(at.x - panel->panelSize.width / 2, at.y - panel->panelSize.height / 2,
                                    panel->panelSize.width, panel->panelSize.height);
            }
        });
        ASSERT_EQ(panels.size(), 4u);
        int faces = 0, clips = 0;
        for (const Record& r : frame) {
            clips += r.kind == "clipPush" ? 1 : r.kind == "clipPop" ? -1 : 0;
            if (!r.figure || clips == 0) continue;  // a face is drawn inside its panel's clip
            ++faces;
            EXPECT_EQ(r.motion, "");  // a portrait names no animation
            const Rect box = r.world.apply(r.rect);
            const bool inside = std::any_of(panels.begin(), panels.end(), [&box](const Rect& panel) {
                return box.getMinX() >= panel.getMinX() && box.getMaxX() <= panel.getMaxX();
            });
            EXPECT_TRUE(inside) << placed(box);
            EXPECT_TRUE(r.name.empty()) << r.name;
        }
        EXPECT_EQ(faces, 4);
    }
}

}  // namespace
