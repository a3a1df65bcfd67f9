#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/UnitSprite.h"
#include "engine/Sprite.h"
#include "tests/units/UnitsFixture.h"

namespace {

constexpr const char* kMelting = "Sound/melting.mp3";
constexpr const char* kMelt = "Sound/eff_expup.mp3";

ItemData_MEM* item(int32_t kind, int32_t id) {
    ItemData_MEM* it = ItemData_MEM::create();
    it->itemKind = kind;
    it->uniqueID = id;
    it->amount = 1;
    return it;
}

std::vector<int32_t> itemIds(const eng::RefVector<ItemData_MEM>& items) {
    std::vector<int32_t> ids;
    for (const ItemData_MEM* it : items) ids.push_back(it->uniqueID);
    return ids;
}

// The fusion of two cards on a progress screen with the game's card widget.
class FusionShowTest : public UnitsFixture {
protected:
    void SetUp() override {
        UnitsFixture::SetUp();
        writeFile(kMelting, "sound");
        writeFile(kMelt, "sound");
    }
    // A screen owning two Farmers (the second carrying two items; equal kinds fuse into their own
    // kind) and a third card, with one owned item.
    SaveLayer* screenWithCards() {
        SaveLayer* screen = SaveLayer::create();
        scene->addChild(screen);
        screen->isEffOn = 1;
        screen->myCardArray_MEM.clear();
        for (int32_t kind : {0, 0, 2}) screen->addToMyCardArray_SumIconDataByKind(kind);
        screen->myCardArray_MEM.at(1)->unitEqArr_MEM.pushBack(item(10001, 11));
        screen->myCardArray_MEM.at(1)->unitEqArr_MEM.pushBack(item(10003, 12));
        screen->myCardArray_MEM.at(1)->att_EQ = 7;
        screen->myItemArray_MEM.clear();
        screen->myItemArray_MEM.pushBack(item(10002, 5));
        return screen;
    }
    static std::size_t widgets(const SaveLayer* screen) { return childrenAtZ(screen, SaveLayer::kZRevealCard).size(); }
};

// The records are final at once: A and B gone, C last, their items owned again, and a save
// taken now already holds exactly that.
TEST_F(FusionShowTest, TheRecordsChangeBeforeTheShow) {
    SaveLayer* screen = screenWithCards();
    const eng::RefPtr<CardData_MEM> a = screen->myCardArray_MEM.at(0), b = screen->myCardArray_MEM.at(1);
    CardData_MEM* third = screen->myCardArray_MEM.at(2);
    screen->meltingCard(a.get(), b.get());
    ASSERT_EQ(screen->myCardArray_MEM.size(), 2u);
    EXPECT_EQ(screen->myCardArray_MEM.at(0), third);
    const CardData_MEM* fused = screen->myCardArray_MEM.back();
    EXPECT_EQ(fused->unitKind, 0);
    EXPECT_EQ(fused->is_Formed, 0);
    EXPECT_TRUE(fused->unitEqArr_MEM.empty());
    EXPECT_EQ(itemIds(screen->myItemArray_MEM), (std::vector<int32_t>{5, 11, 12}));
    EXPECT_TRUE(b->unitEqArr_MEM.empty());
    EXPECT_EQ(b->att_EQ, 0);

    const PlayerState saved = stored();
    ASSERT_EQ(saved.myCardArray_MEM.size(), 2u);
    EXPECT_EQ(saved.myCardArray_MEM.at(0)->unitKind, 2);
    EXPECT_EQ(saved.myCardArray_MEM.at(1)->unitKind, fused->unitKind);
    EXPECT_EQ(itemIds(saved.myItemArray_MEM), (std::vector<int32_t>{5, 11, 12}));
}

// The show's timeline at both widths: A's start below the screen, when the widgets leave, when
// the lock and the backdrop go, and its sounds (silent with the effects off, same timing).
TEST_F(FusionShowTest, TheShowKeepsItsTimeline) {
    struct Moment {
        float t;
        std::size_t widgets;
        bool drawing, backdrop;
    };
    const std::vector<Moment> moments = {{0.1f, 3, true, true},  {5.4f, 3, true, true},  {5.6f, 1, true, true},
                                         {8.9f, 1, true, true},  {9.1f, 1, false, true}, {9.9f, 1, false, true},
                                         {10.1f, 0, false, true}, {11.1f, 0, false, false}};
    struct Case {
        eng::Size size;
        bool sound;
        float startX;
    };
    for (const Case& c : {Case{{1920, 1080}, true, -640.0f}, Case{{1280, 720}, false, -71.1f}}) {
        SCOPED_TRACE(std::to_string(c.size.width) + (c.sound ? "" : ", sound off"));
        start(c.size);
        eng::AudioEngine::getInstance()->reset();
        SaveLayer* screen = screenWithCards();
        screen->isEffOn = c.sound ? 1 : 0;
        const unsigned meltingBefore = plays(kMelting), meltBefore = plays(kMelt);
        const eng::RefPtr<CardData_MEM> a = screen->myCardArray_MEM.at(0);
        screen->meltingCard(a.get(), screen->myCardArray_MEM.at(1));
        const std::vector<eng::Node*> shown = childrenAtZ(screen, SaveLayer::kZRevealCard);
        ASSERT_EQ(shown.size(), 3u);
        const auto* widgetA = dynamic_cast<CardSprite*>(shown[0]);
        ASSERT_NE(widgetA, nullptr);
        EXPECT_EQ(widgetA->cardMEM, a.get());
        EXPECT_NEAR(widgetA->getPosition().x, c.startX, 0.1f);
        EXPECT_TRUE(widgetA->illustUnit == nullptr || widgetA->illustUnit->isMuted);
        float elapsed = 0;
        for (const Moment& m : moments) {
            seconds(m.t - elapsed);
            elapsed = m.t;
            SCOPED_TRACE(m.t);
            EXPECT_EQ(widgets(screen), m.widgets);
            EXPECT_EQ(screen->isDrawingCard != 0, m.drawing);
            EXPECT_EQ(screen->getDrawCardBG()->isVisible(), m.backdrop);
        }
        EXPECT_EQ(plays(kMelting) - meltingBefore, c.sound ? 1u : 0u);
        EXPECT_EQ(plays(kMelt) - meltBefore, c.sound ? 1u : 0u);
    }
}

// The fused card's widget, figure included, stays transparent until its moment at 5.5 s; its
// figure's own appearance a second after creation does not show it early.
TEST_F(FusionShowTest, TheFusedCardStaysHiddenUntilItsMoment) {
    SaveLayer* screen = screenWithCards();
    screen->meltingCard(screen->myCardArray_MEM.at(0), screen->myCardArray_MEM.at(1));
    const std::vector<eng::Node*> shown = childrenAtZ(screen, SaveLayer::kZRevealCard);
    ASSERT_EQ(shown.size(), 3u);
    const auto* fused = dynamic_cast<CardSprite*>(shown[2]);
    ASSERT_NE(fused, nullptr);
    ASSERT_NE(fused->illustUnit, nullptr);
    ASSERT_NE(fused->illustUnit->skell_Node, nullptr);
    for (float t : {1.5f, 3.5f}) {
        seconds(t == 1.5f ? 1.5f : 2.0f);
        SCOPED_TRACE(t);
        EXPECT_EQ(fused->illustUnit->skell_Node->getOpacity(), 0);
        EXPECT_EQ(fused->illustUnit->shadowSpr->getOpacity(), 0);
    }
    seconds(3.0f);  // 6.5 s: faded in
    EXPECT_EQ(fused->illustUnit->skell_Node->getOpacity(), 255);
}

// Without a fused card nothing changes, and the lock and the backdrop go again at once.
TEST_F(FusionShowTest, NoFusedCardLeavesTheScreenUsable) {
    SaveLayer* screen = screenWithCards();
    screen->meltingCard(screen->myCardArray_MEM.at(0), nullptr);
    EXPECT_EQ(screen->isDrawingCard, 0);
    EXPECT_EQ(screen->myCardArray_MEM.size(), 3u);
    EXPECT_EQ(widgets(screen), 0u);
    seconds(2.1f);
    EXPECT_FALSE(screen->getDrawCardBG()->isVisible());
}

}  // namespace
