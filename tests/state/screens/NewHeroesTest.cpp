/*
 * Checks the notice of new units that the menu puts up while opening. It appears when the list of
 * new kinds has entries and the stored notice version is behind the running one, so each test
 * arranges both before it calls openMenu. While open, the notice takes touches and the back key
 * away from the menu.
 */
#include "state/screens/VerNotiLayer.h"
#include "tests/state/screens/MenuFixture.h"

namespace {

// Display units stand in as plain nodes; the name offset is recorded in their tag.
class NewHeroesTest : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        SceneRegistry::set<SceneService::NoticeUnit>([](int32_t, LangType, int32_t) { return eng::Node::create(); });
        SceneRegistry::set<SceneService::NoticeUnitName>(
            [](eng::Node* unit, float offset) { unit->setTag(static_cast<int>(offset)); });
    }
    // The running build has 6 in this place, so 5 makes the notice due.
    static void storeOldNotice() {
        storeSave([](PlayerState& s) { s.verNotiVersion[2] = 5; });
    }
};

TEST_F(NewHeroesTest, EmptyListOfThisVersionShowsNothingAndKeepsTheVersion) {
    storeOldNotice();
    MainMenu* menu = openMenu();
    EXPECT_EQ(menu->getVerNotiLayer(), nullptr);
    EXPECT_EQ(stored().verNotiVersion[2], 5);
}

TEST_F(NewHeroesTest, ShownOncePerVersion) {
    VerNotiLayer::newUnitKinds() = {3, 7};
    storeOldNotice();
    MainMenu* menu = openMenu();
    ASSERT_NE(menu->getVerNotiLayer(), nullptr);
    EXPECT_TRUE(menu->isVerNotiLayerOn());
    EXPECT_EQ(menu->getNewUnitArr().size(), 2u);
    // The new version is stored as the notice opens, not when it is closed.
    EXPECT_EQ(stored().verNotiVersion[2], 6);
    // The menu ignores touches while the notice is open.
    tap(menu->getButton(MainMenu::Shop));
    EXPECT_FALSE(menu->isCashShopOn);

    menu->getVerNotiLayer()->close();
    EXPECT_EQ(menu->getVerNotiLayer(), nullptr);
    EXPECT_FALSE(menu->isVerNotiLayerOn());
    // The list still holds both kinds, so only the stored version keeps the notice away.
    MainMenu* next = openMenu();
    EXPECT_EQ(next->getVerNotiLayer(), nullptr);
}

TEST_F(NewHeroesTest, UpToFourInOneRowMoreInTwo) {
    struct Case {
        std::vector<int32_t> kinds;
        std::vector<float> ys;       // below the centre
        std::vector<int> nameOffsets;
    };
    // In two rows the units alternate 16 above and below the single row's 70, giving 54 and 86,
    // and the name offsets 20 around 184.
    const Case cases[] = {
        {{1, 2, 3}, {70, 70, 70}, {184, 184, 184}},
        {{1, 2, 3, 4, 5}, {54, 86, 54, 86, 54}, {164, 204, 164, 204, 164}},
    };
    for (const Case& c : cases) {
        VerNotiLayer::newUnitKinds() = c.kinds;
        // Needed in each pass, because the previous menu moved the stored version to 6.
        storeOldNotice();
        MainMenu* menu = openMenu();
        ASSERT_NE(menu->getVerNotiLayer(), nullptr);
        const auto& units = menu->getNewUnitArr();
        ASSERT_EQ(units.size(), c.kinds.size());
        // The row is centred on 960: three units stand 384 apart at 576, 960 and 1344.
        const float spacing = 1920 * 0.6f / static_cast<float>(c.kinds.size());
        for (std::size_t i = 0; i < units.size(); ++i) {
            EXPECT_FLOAT_EQ(units.at(i)->getPosition().x,
                            960 - spacing * static_cast<float>(c.kinds.size() - 1) / 2 + static_cast<float>(i) * spacing);
            EXPECT_FLOAT_EQ(units.at(i)->getPosition().y, 540 - c.ys[i]) << i;
            EXPECT_EQ(units.at(i)->getTag(), c.nameOffsets[i]) << i;
            EXPECT_EQ(units.at(i)->getParent(), menu->getVerNotiLayer());
        }
    }
}

TEST_F(NewHeroesTest, BackKeyClosesTheNotice) {
    VerNotiLayer::newUnitKinds() = {3};
    storeOldNotice();
    MainMenu* menu = openMenu();
    frames(10);
    back();
    EXPECT_EQ(menu->getVerNotiLayer(), nullptr);
    EXPECT_FALSE(menu->isBackingToTitle());
}

}  // namespace
