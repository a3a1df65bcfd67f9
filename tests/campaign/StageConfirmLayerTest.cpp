/*
 * Checks the stage popup straight from its factory, without tapping a card on the map. Each test
 * builds a stage record and a card, hands the card to the popup factory, adds the result to a real
 * map screen and reads back icons, texts or scale. The map is the popup's owner and the source of
 * its language, so a test that needs another language sets it on the map before making the popup.
 */
#include <gtest/gtest.h>

#include <functional>

#include "campaign/StageEnemyIcon.h"
#include "engine/LabelBMFont.h"
#include "engine/Texture2D.h"
#include "state/records/StageData_MEM.h"
#include "tests/campaign/CampaignFixture.h"

namespace {

// One map serves a whole test: it is opened by the first popup, or by the test itself when it must
// change the map earlier.
class StageConfirmLayerTest : public CampaignFixture {
protected:
    // A popup for a card of the stage, its definition changed by `change`, over a fresh map.
    StageConfirmLayer* popupFor(int region, int stageNo, const std::function<void(StageSprite&)>& change = {}) {
        // Opened on first use only, so a language already set on the map survives later calls.
        if (!map) map = openMap();
        StageData_MEM* record = StageData_MEM::create(region, stageNo, 1);
        records.pushBack(record);
        StageSprite* card = StageSprite::create(map, record);
        // The change has to come before createWith, because the popup takes its enemy groups from
        // the card.
        if (change) change(*card);
        // The card is never added to the map's node tree; this vector, like the one for records,
        // holds it while the popup is in use.
        cards.pushBack(card);
        return add(StageConfirmLayer::createWith(map, card));
    }
    // A null popup is passed back for the caller to assert on. The single frame run here counts
    // toward the pop-in animation.
    StageConfirmLayer* add(StageConfirmLayer* popup) {
        if (popup) map->addChild(popup, BaseLayer::kZOverlay);
        frames(1);
        return popup;
    }
    // Kinds come in row order, so comparing the lists checks the order of the groups as well.
    static std::vector<int> kindsOf(const StageConfirmLayer* popup) {
        std::vector<int> kinds;
        for (const StageEnemyIcon* icon : popup->getEnemyIcons()) kinds.push_back(toInt(icon->getKind()));
        return kinds;
    }

    StageSelectLayer* map = nullptr;
    eng::RefVector<StageData_MEM> records;
    eng::RefVector<StageSprite> cards;
};

// One icon per group that takes part, Common to Boss, in a row centred on the screen.
TEST_F(StageConfirmLayerTest, OneIconPerEnemyGroupInACentredRow) {
    struct Case {
        int region, stage;
        std::vector<int> kinds;
        float firstX;  // w = 160 (the stand-in portrait), s = 1: icons 176 apart
    };
    // The first icon sits at 960 - 0.03 * 160 = 955.2 when alone; each further icon moves the
    // start left by half a step, 88 points, so four icons start at 955.2 - 264 = 691.2.
    const Case cases[] = {
        {0, 0, {47}, 955.2f},  // W/2 - 0.03 w s
        {0, 1, {38, 47}, 867.2f},
        {1, 1, {44, 40, 39}, 779.2f},
        {0, 8, {38, 33, 3, 47}, 691.2f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.region) + "-" + std::to_string(c.stage));
        StageConfirmLayer* popup = popupFor(c.region, c.stage);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(kindsOf(popup), c.kinds);
        for (std::size_t i = 0; i < popup->getEnemyIcons().size(); ++i) {
            const StageEnemyIcon* icon = popup->getEnemyIcons().at(i);
            EXPECT_NEAR(icon->getPosition().x, c.firstX + 176.0f * static_cast<float>(i), 0.01f);
            EXPECT_FLOAT_EQ(icon->getPosition().y, 244);
            EXPECT_EQ(icon->getParent(), popup);
            EXPECT_EQ(icon->getLocalZOrder(), 4);
            EXPECT_EQ(icon->getIcon()->getTexture()->getName(), StageEnemyIcon::portraitFile(icon->getKind()));
            ASSERT_NE(icon->getNameLabel(), nullptr);
        }
        // The map is shared by the cases, so the finished popup is taken off before the next one
        // is added.
        popup->removeFromParent();
    }
    const StageEnemyIcon* lizard = popupFor(0, 0)->getEnemyIcons().at(0);
    EXPECT_EQ(dynamic_cast<eng::LabelBMFont*>(lizard->getNameLabel())->getString(), "Lizard Man");
    EXPECT_EQ(lizard->getBadge()->getTexture()->getName(), "ObbImg/UI/elemental/ele_nor.png");
    EXPECT_EQ(StageEnemyIcon::portraitFile(UnitKind::Wall), "ObbImg/SumIcon/Fhd/si_none.png");
}

// A group of kind -1 or amount 0 gets no icon; a stage with none shows the caption alone.
TEST_F(StageConfirmLayerTest, GroupsThatTakeNoPartGetNoIcon) {
    // Unchanged, this stage gives 38, 33, 3, 47. Rare drops out by its amount alone and Special by
    // its kind alone, despite an amount of 5, which leaves 38 and 47.
    StageConfirmLayer* popup = popupFor(0, 8, [](StageSprite& card) {
        card.amt_Rare = 0;
        card.kind_Special = UnitKind::None;
        card.amt_Special = 5;
    });
    EXPECT_EQ(kindsOf(popup), (std::vector<int>{38, 47}));
    StageConfirmLayer* empty = popupFor(0, 8, [](StageSprite& card) {
        card.amt_Common = card.amt_Rare = card.amt_Special = card.amt_Boss = 0;
    });
    EXPECT_TRUE(empty->getEnemyIcons().empty());
    EXPECT_EQ(empty->getEnemyTitleDial()->getText(), "Enemies List");
    // Without a card: no texts and no icons.
    StageConfirmLayer* blank = add(StageConfirmLayer::createWith(map, nullptr));
    ASSERT_NE(blank, nullptr);
    EXPECT_TRUE(blank->getEnemyIcons().empty());
    EXPECT_EQ(blank->getTitleDial()->getText(), "");
    // The owner is required, unlike the card: without a map no popup is made.
    EXPECT_EQ(StageConfirmLayer::createWith(nullptr, nullptr), nullptr);
}

// Language 7 stands for a value with no texts of its own, which falls back to English.
TEST_F(StageConfirmLayerTest, TextsInTheOwnersLanguage) {
    struct Case {
        int32_t lang;
        const char* caption;
        const char* title;
    };
    const Case cases[] = {
        {0, "Enemies List", "Insidious looters"},
        {1, "적군 리스트", "음험한 약탈자들"},
        {2, "敵リスト", "険悪な略奪者"},
        {7, "Enemies List", "Insidious looters"},
    };
    map = openMap();
    for (const Case& c : cases) {
        map->languageType = c.lang;
        StageConfirmLayer* popup = popupFor(0, 0);
        EXPECT_EQ(popup->getEnemyTitleDial()->getText(), c.caption) << c.lang;
        EXPECT_EQ(popup->getTitleDial()->getText(), c.title) << c.lang;
    }
    map->languageType = 0;
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(popupFor(0, 0)->getStoryDial()->getText().rfind("Lizardmen are the cunning", 0), 0u);
}

TEST_F(StageConfirmLayerTest, PopsInFromSixTenths) {
    StageConfirmLayer* popup = popupFor(2, 3);
    // The tolerance allows for the frame that has already run. The scale then overshoots 1 and
    // must settle on it exactly after 0.9 s in all.
    EXPECT_NEAR(popup->getScale(), 0.6f, 0.05f);
    seconds(0.2f);
    EXPECT_GT(popup->getScale(), 1.0f);
    seconds(0.7f);
    EXPECT_FLOAT_EQ(popup->getScale(), 1.0f);
}

}  // namespace
