#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "actors/UnitSprite.h"
#include "app/DialogWindow.h"
#include "content/roster/UnitRoster.h"
#include "engine/LabelAtlas.h"
#include "engine/LabelBMFont.h"
#include "engine/Texture2D.h"
#include "engine/skeleton/SkeletonNode.h"
#include "tests/engine/NarrowFontMetrics.h"
#include "tests/units/UnitsFixture.h"

namespace {

class CardSpriteTest : public UnitsFixture {
protected:
    void SetUp() override {
        UnitsFixture::SetUp();
        owner = SaveLayer::create();
        scene->addChild(owner);
        frames(1);
    }
    // A card of the kind filled from the roster, in the owner's collection.
    CardData_MEM* cardOf(int32_t kind) {
        owner->addToMyCardArray_SumIconDataByKind(kind);
        CardData_MEM* card = owner->myCardArray_MEM.back();
        card->fillFromRosterIfEmpty();
        return card;
    }
    CardSprite* shown(CardData_MEM* card, BtType type = BtType::Lane) {
        CardSprite* widget = CardSprite::create(owner, card, type);
        if (widget) owner->addChild(widget, MenuLayer::kZCard);
        return widget;
    }
    static std::string textureOf(const eng::Sprite* sprite) { return sprite->getTexture()->getName(); }

    SaveLayer* owner = nullptr;
};

// Stars by tier (the leftmost on top), the tier word, and the bottom row and fixed sign by mode.
TEST_F(CardSpriteTest, StarsTierWordAndTheModesBottomRow) {
    struct Case {
        int32_t kind;
        BtType type;
        int fullStars;
        const char* tierWord;
        const char* captions[2];
        bool costShown, fixSignShown;
    };
    ASSERT_EQ(rosterTierOf(UnitKind::Dragon), UnitTier::Cosmic);
    const Case cases[] = {
        {0, BtType::Lane, 1, "Normal", {"Cost", "cTime"}, true, true},
        {31, BtType::Lane, 6, "Cosmic", {"Cost", "cTime"}, true, true},
        {0, BtType::Duel, 1, "Normal", {"Spd", "Wis"}, false, false},
        {0, BtType::Party, 1, "Normal", {"Spd", "Wis"}, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tierWord) + " " + c.captions[0]);
        CardSprite* widget = shown(cardOf(c.kind), c.type);
        ASSERT_NE(widget, nullptr);
        ASSERT_EQ(widget->starSprArr.size(), 6u);
        int full = 0;
        for (const eng::Sprite* star : widget->starSprArr) full += textureOf(star) == "UI/Stage/progstar-f.png";
        EXPECT_EQ(full, c.fullStars);
        EXPECT_GT(widget->starSprArr.at(0)->getLocalZOrder(), widget->starSprArr.at(5)->getLocalZOrder());
        EXPECT_EQ(widget->lbTier->getString(), c.tierWord);
        EXPECT_EQ(widget->lbCaption[0]->getString(), c.captions[0]);
        EXPECT_EQ(widget->lbCaption[1]->getString(), c.captions[1]);
        EXPECT_EQ(widget->lbCost->isVisible(), c.costShown);
        EXPECT_EQ(widget->lbSpeed->isVisible(), !c.costShown);
        EXPECT_EQ(widget->signFixSpr->isVisible(), c.fixSignShown);
        EXPECT_EQ(widget->lbCost->getString(), std::to_string(widget->illustUnit->cost_BP));
        EXPECT_EQ(widget->lbName->getString(), widget->illustUnit->str_Name);
    }
}

// At creation nothing counts; a raised max HP counts up by the step rule, one step a tick,
// while the cost windows take their new numbers at once.
TEST_F(CardSpriteTest, NumbersCountTowardNewValuesByTheStepRule) {
    CardData_MEM* card = cardOf(0);
    card->maxHP = 300;
    card->curHP = 120;
    CardSprite* widget = shown(card);
    EXPECT_EQ(widget->lbParam[0]->getString(), "120");  // a current HP below the max stands beside it
    EXPECT_EQ(widget->lbParam[1]->getString(), "300");
    widget->frameRefresh_ParamLabel(0);  // the first tick writes the windows
    widget->illustUnit->maxHP = 330;
    widget->refreshData();
    const std::vector<std::string> expected = {"303", "306", "309", "311", "313", "315", "316", "317"};
    for (const std::string& number : expected) {
        widget->frameRefresh_ParamLabel(0);
        EXPECT_EQ(widget->lbParam[1]->getString(), number);
    }
    for (int tick = 9; tick <= 21; ++tick) widget->frameRefresh_ParamLabel(0);
    EXPECT_EQ(widget->lbParam[1]->getString(), "330");
    EXPECT_EQ(widget->reqGoldShown[0], widget->reqGoldLvUp[0]);
    // On stage the counter runs by itself every 0.06 s.
    widget->illustUnit->att += 5;
    widget->refreshData();
    seconds(0.4f);
    EXPECT_EQ(widget->lbParam[4]->getString(), std::to_string(widget->paramTarget[4]));
}

// A paid level-up: charged only when the level is gained, the record takes the unit's values,
// the owner saves; no card, or another kind, charges nothing.
TEST_F(CardSpriteTest, LevelUpChargesOnlyForAGainedLevel) {
    struct Case {
        const char* name;
        int32_t kind;     // ItemEffType
        int32_t lvHP, maxLvHP;
        int32_t lvHPAfter;
        bool charged;
    };
    const Case cases[] = {
        {"HP", 3, 1, 30, 2, true},
        {"HP at its cap is refused", 3, 30, 30, 30, false},
        {"HP without a cap", 3, 1, 0, 1, false},
        {"LUCK", 7, 1, 30, 1, true},
        {"a kind without a stat", 9, 1, 30, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CardData_MEM* card = cardOf(0);
        card->lvHP = c.lvHP;
        card->maxLvHP = c.maxLvHP;
        owner->rs_Gold = 100000;
        CardSprite* widget = shown(card);
        const int index = c.kind - 3;
        const int32_t price = index >= 0 && index < 5 ? widget->reqGoldLvUp[static_cast<std::size_t>(index)] : 0;
        const int32_t maxHPBefore = card->maxHP;
        widget->runLvUp(c.kind);
        EXPECT_EQ(owner->rs_Gold, c.charged ? 100000 - price : 100000);
        EXPECT_EQ(card->lvHP, c.lvHPAfter);
        EXPECT_EQ(card->maxHP > maxHPBefore, c.lvHPAfter > c.lvHP);
        EXPECT_EQ(widget->paramTarget[7], c.lvHPAfter);
        const PlayerState saved = stored();
        EXPECT_EQ(saved.rs_Gold, owner->rs_Gold);
        EXPECT_EQ(saved.myCardArray_MEM.back()->lvHP, c.lvHPAfter);
        owner->myCardArray_MEM.clear();
    }
    // Without a card the figure is the first kind at its roster values, and nothing is charged.
    owner->rs_Gold = 100000;
    CardSprite* noCard = shown(nullptr);
    ASSERT_NE(noCard, nullptr);
    EXPECT_EQ(noCard->illustUnit->unitKind, 0);
    const int32_t lvBefore = noCard->illustUnit->lvHP;
    noCard->runLvUp(3);
    EXPECT_EQ(owner->rs_Gold, 100000);
    EXPECT_EQ(noCard->illustUnit->lvHP, lvBefore);
}

// Stat mode: the sheet moves into the stat tab and the windows show the prices and the gold
// from the first tick, in English for every language but Korean.
TEST_F(CardSpriteTest, StatModeShowsPricesAndGoldFromTheFirstTick) {
    struct Case {
        int32_t lang;
        const char* goldPrefix;
        const char* heading;
    };
    const Case cases[] = {{0, "[y]GOLD : [/]", "STATUS"}, {1, "[y]소지금 : [/]", "유닛 상태"}, {2, "[y]GOLD : [/]", "STATUS"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lang);
        owner->languageType = c.lang;
        owner->rs_Gold = 0;
        CardSprite* widget = shown(cardOf(0));
        widget->changeStatMode();
        EXPECT_FALSE(widget->illustUnit->isVisible());
        EXPECT_FALSE(widget->cardBG->isVisible());
        EXPECT_TRUE(widget->dialGold->isVisible());
        seconds(0.1f);
        EXPECT_EQ(widget->dialGold->getText(), std::string(c.goldPrefix) + "0 G");
        EXPECT_NE(widget->dialReqGold[0]->getText().find(std::to_string(widget->reqGoldLvUp[0]) + " G"),
                  std::string::npos);
        bool heading = false;
        for (eng::Node* child : widget->getChildren()) {
            if (auto* window = dynamic_cast<DialogWindow*>(child)) heading = heading || window->getText() == c.heading;
        }
        EXPECT_TRUE(heading);
        // The level labels stand on the enlarged sheet, 1.8 times their card size.
        EXPECT_FLOAT_EQ(widget->lbLevel[0]->getScale(), 0.52f * 1.8f);
        widget->removeFromParent();
    }
}

// Each row's "Lv /" caption puts its slash in the gap between the level and its cap, in the
// fixed measure and in a font with narrow spaces like the desktop's (where the art's spacing
// put it over the level digit).
TEST_F(CardSpriteTest, StatModeSlashStandsBetweenEachLevelAndItsCap) {
    const eng::NarrowFontMetrics narrow;
    for (const eng::TextMetrics* metrics : {static_cast<const eng::TextMetrics*>(nullptr),
                                            static_cast<const eng::TextMetrics*>(&narrow)}) {
        SCOPED_TRACE(metrics ? "narrow spaces" : "fixed measure");
        const eng::InstalledTextMetrics installed(metrics);
        CardSprite* widget = shown(cardOf(0));
        widget->changeStatMode();
        int rows = 0;
        for (eng::Node* child : widget->getChildren()) {
            auto* window = dynamic_cast<DialogWindow*>(child);
            if (!window || window->getText() != "[g]Lv           /[/]") continue;
            const eng::Node* slash = window->getGlyphs().back();
            ASSERT_EQ(dynamic_cast<const eng::LabelBase*>(slash)->getString(), "/");
            const eng::Rect box = slash->getBoundingBox();
            const float x0 = window->getPositionX() + box.getMinX(), x1 = window->getPositionX() + box.getMaxX();
            const float y = window->getPositionY() + box.getMidY();
            // The row whose level stands level with the slash.
            const auto row = std::min_element(widget->lbLevel.begin(), widget->lbLevel.end() - 1, [y](auto* a, auto* b) {
                return std::abs(a->getBoundingBox().getMidY() - y) < std::abs(b->getBoundingBox().getMidY() - y);
            });
            const std::size_t k = static_cast<std::size_t>(row - widget->lbLevel.begin()) / 2 * 2;
            EXPECT_GE(x0, widget->lbLevel[k]->getBoundingBox().getMaxX() - 1) << "row " << k / 2;
            EXPECT_LE(x1, widget->lbLevel[k + 1]->getBoundingBox().getMinX() + 1) << "row " << k / 2;
            ++rows;
        }
        EXPECT_EQ(rows, 5);
        widget->removeFromParent();
    }
}

// The figure starts transparent; a fade-in shows every part within 0.5 s.
TEST_F(CardSpriteTest, FadeInShowsEveryPart) {
    CardSprite* widget = shown(cardOf(0));
    ASSERT_NE(widget->illustUnit->skell_Node, nullptr);
    EXPECT_EQ(widget->illustUnit->skell_Node->getOpacity(), 0);
    EXPECT_EQ(widget->illustUnit->skell_Node->getAnimationName(0), "wait");
    widget->fadeIn();
    EXPECT_EQ(widget->cardBG->getOpacity(), 0);
    seconds(0.6f);
    EXPECT_EQ(widget->illustUnit->skell_Node->getOpacity(), 255);
    EXPECT_EQ(widget->cardBG->getOpacity(), 255);
    EXPECT_EQ(widget->starSprArr.at(3)->getOpacity(), 255);
    widget->fadeOut();
    seconds(0.6f);
    EXPECT_EQ(widget->cardBG->getOpacity(), 0);
}

}  // namespace
