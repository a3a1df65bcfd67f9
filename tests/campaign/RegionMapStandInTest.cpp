// The region map as it is without its art: the map skeletons' stand-ins place the ten cards on
// a road, so every open stage is reached by a tap on its card.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Menu.h"
#include "app/standins/StandInTables.h"
#include "tests/campaign/CampaignFixture.h"
#include "tests/state/screens/Readability.h"

namespace {

using eng::Rect;

class RegionMapStandInTest : public CampaignFixture {
protected:
    // A save showing the region with all its stages open.
    void storeRegionOpen(int region) {
        storeSave([region](PlayerState& s) {
            for (int n = 0; n < 10; ++n) s.myStageArray_A_MEM.at(static_cast<std::size_t>(region * 10 + n))->prog = 1;
            s.curRegion = region;
        });
    }
    // Where a card's disc lies on screen.
    static Rect discOf(const StageSelectLayer* map, int stageNo) {
        const StageSprite* card = map->getStageSprArr().at(static_cast<std::size_t>(stageNo));
        const eng::Size size = card->bgSpine->getContentSize();
        const eng::Vec2 at = cardAt(map, stageNo);
        return Rect(at.x - size.width / 2, at.y - size.height / 2, size.width, size.height);
    }
    static Rect onScreen(const eng::Node* node) {
        const Rect box = node->getBoundingBox();
        const eng::Vec2 from = node->getParent()->convertToWorldSpace(box.origin);
        const eng::Vec2 to = node->getParent()->convertToWorldSpace({box.getMaxX(), box.getMaxY()});
        return Rect(from.x, from.y, to.x - from.x, to.y - from.y);
    }
};

TEST_F(RegionMapStandInTest, EveryStageOfTheFirstRegionIsChosenByATapOnItsCard) {
    storeRegionOpen(0);
    for (int n = 0; n < 10; ++n) {
        SCOPED_TRACE(n);
        StageSelectLayer* map = openMap();
        seconds(0.6f);
        ASSERT_EQ(map->getStageSprArr().size(), 10u);
        tapAt(cardAt(map, n));
        EXPECT_TRUE(map->isStageChosenNow());
        EXPECT_EQ(map->curRegion, 0);
        EXPECT_EQ(map->curStageNo, n);
        seconds(1.5f);
        EXPECT_NE(map->getConfirmLayer(), nullptr);
    }
}

// Without slots in the tables a map puts its cards at its origin, as a map whose art lacks them.
TEST_F(RegionMapStandInTest, AMapWithoutSlotsPutsTheCardsAtItsOrigin) {
    eng::StandIns::install(StandInTables::files(), StandInTables::families(), StandInTables::words());
    StageSelectLayer* map = openMap();
    ASSERT_EQ(map->getStageSprArr().size(), 10u);
    EXPECT_EQ(map->getStageSprArr().at(7)->getPosition(), eng::Vec2::ZERO);
    EXPECT_EQ(map->getPosWithStageNo(3), eng::Vec2::ZERO);
}

// In every region and at both sizes the cards lie on screen, in the order of their numbers
// along the road, clear of one another, the title, the arrows and the exit button.
TEST_F(RegionMapStandInTest, CardsStandApartAndClearOfTheMapsControls) {
    for (const eng::Size size : {eng::Size(1920, 1080), eng::Size(1280, 720)}) {
        for (int region = 0; region < 10; ++region) {
            SCOPED_TRACE(std::to_string(static_cast<int>(size.width)) + " region " + std::to_string(region));
            start(size);
            eng::SettingsStore::instance().resetInMemory();
            storeRegionOpen(region);
            StageSelectLayer* map = openMap();
            seconds(0.6f);
            ASSERT_EQ(map->getStageSprArr().size(), 10u);
            std::vector<Rect> controls = {onScreen(map->getArrow(false)), onScreen(map->getArrow(true))};
            for (eng::Node* item : map->getExitMenu()->getChildren()) controls.push_back(onScreen(item));
            // The title's letters: the texts of the top fifth of the screen.
            Rect title;
            for (const readability::Record& r : backend.renderer().lastFrame()) {
                if (r.kind != "text") continue;
                const Rect ink = readability::inkOf(r);
                if (ink.getMinY() < 0.8f * size.height) continue;
                if (title.size.width <= 0) {
                    title = ink;
                    continue;
                }
                const float x0 = std::min(title.getMinX(), ink.getMinX()), y0 = std::min(title.getMinY(), ink.getMinY());
                title = Rect(x0, y0, std::max(title.getMaxX(), ink.getMaxX()) - x0, std::max(title.getMaxY(), ink.getMaxY()) - y0);
            }
            ASSERT_GT(title.size.width, 0);
            controls.push_back(title);
            const Rect screen(0, 0, size.width, size.height);
            for (int n = 0; n < 10; ++n) {
                const Rect disc = discOf(map, n);
                EXPECT_TRUE(screen.containsPoint(disc.origin) &&
                            screen.containsPoint({disc.getMaxX(), disc.getMaxY()}))
                    << "card " << n;
                float shared = 0;
                for (const Rect& control : controls) EXPECT_FALSE(readability::overlaps(disc, control, shared)) << "card " << n;
                for (int m = n + 1; m < 10; ++m) EXPECT_FALSE(readability::overlaps(disc, discOf(map, m), shared)) << n << " " << m;
                // Each next stage is the nearest of the later ones: the numbers follow the road.
                if (n >= 8) continue;
                const float next = cardAt(map, n).distance(cardAt(map, n + 1));
                for (int m = n + 2; m < 10; ++m) EXPECT_LT(next, cardAt(map, n).distance(cardAt(map, m))) << n << " " << m;
            }
        }
    }
}

}  // namespace
