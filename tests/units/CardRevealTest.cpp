#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ParticleSystem.h"
#include "engine/Sprite.h"
#include "tests/units/UnitsFixture.h"

namespace {

constexpr const char* kMelting = "Sound/melting.mp3";
constexpr const char* kMelt = "Sound/eff_expup.mp3";

// The reveal on a progress screen with the game's card widget.
class CardRevealTest : public UnitsFixture {
protected:
    void SetUp() override {
        UnitsFixture::SetUp();
        writeFile(kMelting, "sound");
        writeFile(kMelt, "sound");
    }
    SaveLayer* plainScreen() {
        SaveLayer* screen = SaveLayer::create();
        scene->addChild(screen);
        screen->isEffOn = 1;
        return screen;
    }
    static std::vector<CardSprite*> widgets(const SaveLayer* screen) {
        std::vector<CardSprite*> shown;
        for (eng::Node* node : childrenAtZ(screen, SaveLayer::kZRevealCard)) shown.push_back(dynamic_cast<CardSprite*>(node));
        return shown;
    }
    static std::size_t nodesAt(const SaveLayer* screen, int z) { return childrenAtZ(screen, z).size(); }
    // Runs until `t` seconds from the start of the show.
    void until(float t) {
        seconds(t - elapsed);
        elapsed = t;
    }
    float elapsed = 0;
};

// One, two and three new cards: when each shows and leaves, when the lock and the backdrop go,
// and what sounds and particles come with them.
TEST_F(CardRevealTest, TheShowKeepsItsTimeline) {
    struct Moment {
        float t;
        std::size_t widgets, queued;
        bool drawing, backdrop;
    };
    struct Case {
        int cards;
        bool sound;
        unsigned meltingPlays, preMeltParticles;
        std::vector<Moment> moments;
    };
    const Case cases[] = {
        {1, true, 0, 0, {{0.1f, 1, 0, false, true}, {2.1f, 1, 0, false, false}, {3.1f, 0, 0, false, false}, {6.5f, 0, 0, false, false}}},
        {2, true, 0, 0, {{0.1f, 1, 1, true, true}, {3.1f, 0, 1, true, true}, {6.4f, 1, 0, false, true}, {8.5f, 1, 0, false, false}, {9.4f, 0, 0, false, false}}},
        {3, true, 1, 1, {{0.1f, 1, 2, true, true}, {6.4f, 1, 1, true, true}, {12.5f, 0, 1, true, true}, {12.7f, 1, 0, false, true}, {14.7f, 1, 0, false, false}, {15.7f, 0, 0, false, false}}},
        {3, false, 0, 1, {{0.1f, 1, 2, true, true}, {12.7f, 1, 0, false, true}, {15.7f, 0, 0, false, false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.cards) + (c.sound ? " cards" : " cards, sound off"));
        start({1920, 1080});
        eng::AudioEngine::getInstance()->reset();
        SaveLayer* screen = plainScreen();
        screen->isEffOn = c.sound ? 1 : 0;
        const unsigned meltingBefore = plays(kMelting), meltBefore = plays(kMelt);
        elapsed = 0;
        ASSERT_TRUE(screen->addCard(true, false, 0, c.cards, 0, 0));
        EXPECT_EQ(nodesAt(screen, SaveLayer::kZRevealLongParticles), c.preMeltParticles);
        EXPECT_EQ(plays(kMelting) - meltingBefore, c.meltingPlays);
        for (const Moment& m : c.moments) {
            until(m.t);
            SCOPED_TRACE(m.t);
            EXPECT_EQ(widgets(screen).size(), m.widgets);
            EXPECT_EQ(screen->cardForShowArr_MEM.size(), m.queued);
            EXPECT_EQ(screen->isDrawingCard != 0, m.drawing);
            EXPECT_EQ(screen->getDrawCardBG()->isVisible(), m.backdrop);
        }
        // The melt sound starts twice with every card.
        EXPECT_EQ(plays(kMelt) - meltBefore, c.sound ? 2u * c.cards : 0u);
        EXPECT_FALSE(screen->isScheduled(&SaveLayer::runCardDramaEff_In_ArrJustShow_At_0));
    }
}

// A second addition while a show runs shows its first waiting card at once; the queue then
// empties in order and the unit screen refuses input until the last card has started.
TEST_F(CardRevealTest, ASecondAdditionJoinsTheQueueAndKeepsTheLock) {
    BattleReadyLayer* screen = openReady(false, false);
    ASSERT_NE(screen, nullptr);
    screen->isEffOn = 0;
    std::vector<int32_t> shownKinds;  // the kinds of the widgets in the order they came up
    constexpr int kSeen = 77;
    const auto watch = [&](float until) {
        for (; elapsed < until; elapsed += 1.0f / 60) {
            frames(1);
            for (CardSprite* w : widgets(screen)) {
                if (w->getTag() == kSeen) continue;
                shownKinds.push_back(w->cardMEM ? w->cardMEM->unitKind : -1);
                w->setTag(kSeen);
            }
        }
    };
    ASSERT_TRUE(screen->addCard(false, false, 11, 2, 0, 0));
    ASSERT_TRUE(screen->addCard(false, false, 12, 1, 0, 0));  // at once: 11, then 11 again at once
    watch(1.0f);
    EXPECT_EQ(shownKinds, (std::vector<int32_t>{11, 11}));
    EXPECT_FALSE(screen->isAbleToWorkState());
    ASSERT_TRUE(screen->addCard(false, false, 13, 1, 0, 0));  // 12 and 13 wait; 12 shows now
    watch(1.1f);
    EXPECT_EQ(shownKinds, (std::vector<int32_t>{11, 11, 12}));
    watch(7.0f);
    EXPECT_EQ(screen->cardForShowArr_MEM.size(), 1u);
    EXPECT_FALSE(screen->isAbleToWorkState());
    watch(7.5f);  // 6.3 s after the last call
    EXPECT_EQ(shownKinds, (std::vector<int32_t>{11, 11, 12, 13}));
    EXPECT_TRUE(screen->cardForShowArr_MEM.empty());
    EXPECT_TRUE(screen->isAbleToWorkState());
    watch(20.0f);
    EXPECT_TRUE(widgets(screen).empty());
    EXPECT_FALSE(screen->getDrawCardBG()->isVisible());
}

// The widget shows a copy, filled from the roster on its own; the owned card stays empty until a
// unit is built from it.
TEST_F(CardRevealTest, TheCardShownIsACopy) {
    SaveLayer* screen = plainScreen();
    ASSERT_TRUE(screen->addCard(false, false, 40, 1, 0, 0));
    const std::vector<CardSprite*> shown = widgets(screen);
    ASSERT_EQ(shown.size(), 1u);
    const CardData_MEM* owned = screen->myCardArray_MEM.back();
    EXPECT_NE(shown[0]->cardMEM, owned);
    EXPECT_EQ(shown[0]->cardMEM->unitKind, 40);
    EXPECT_FALSE(shown[0]->cardMEM->isValueEmpty());
    EXPECT_TRUE(owned->isValueEmpty());
    seconds(1.5f);  // the copy outlives the queue while its widget shows
    EXPECT_EQ(shown[0]->cardMEM->unitKind, 40);
}

// A card whose widget cannot be made keeps its turn: the show keeps its timing without it.
TEST_F(CardRevealTest, ACardWithoutAWidgetKeepsItsTurn) {
    SaveLayer* screen = plainScreen();
    SceneRegistry::set<SceneService::CardWidget>([](SaveLayer*, CardData_MEM*, int32_t, bool) -> eng::Node* { return nullptr; });
    ASSERT_TRUE(screen->addCard(false, false, 40, 2, 0, 0));
    EXPECT_TRUE(widgets(screen).empty());
    EXPECT_EQ(screen->cardForShowArr_MEM.size(), 1u);
    EXPECT_TRUE(screen->isDrawingCard);
    seconds(6.4f);
    EXPECT_TRUE(screen->cardForShowArr_MEM.empty());
    EXPECT_FALSE(screen->isDrawingCard);
    EXPECT_EQ(logLines("no card widget for kind 40"), 2u);
    registerUnitsScenes();
}

}  // namespace
