/*
 * Runs registerGame() and checks what it leaves behind, first slot by slot in the SceneRegistry
 * and in the native entry handlers, then through a main menu opened by the fixture. The slot test
 * measures the registry against the list of layers the build passes in. The menu tests trigger a
 * record panel, a gold pick-up, the new-heroes notice or a button, and look at the nodes or the
 * screen that result. The registry is shared by the tests, so each one resets it before
 * registering.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "actors/UnitSprite.h"
#include "app/DialogWindow.h"
#include "app/GoldGemUI.h"
#include "app/SceneRegistry.h"
#include "desktop/GameRegistration.h"
#include "engine/ParticleSystem.h"
#include "engine/ProcessReset.h"
#include "engine/skeleton/SkeletonNode.h"
#include "host/NativeEntryPoints.h"
#include "state/screens/VerNotiLayer.h"
#include "units/screens/BattleReadyLayer.h"
#include "tests/state/screens/MenuFixture.h"

namespace {

// The game's layers that this build has (from the build files).
std::set<std::string> builtLayers() {
    // The list is split at commas, so "state,actors" gives two names. Nothing is trimmed: a space
    // after a comma would become part of the name, which would then match no slot's layer.
    std::set<std::string> layers;
    std::stringstream list(VARNHOLT_GAME_LAYERS);
    for (std::string layer; std::getline(list, layer, ',');) layers.insert(layer);
    return layers;
}

// Screens of a built layer that wait for their own work; each leaves this list when it is built.
const std::set<std::string> kScreensStillToBuild = {};

TEST(GameRegistrationTest, FillsEverySlotOfTheLayersThatExist) {
    // Without the reset, a slot filled by an earlier test in this process could hide one that
    // registerGame() leaves empty.
    SceneRegistry::reset();
    registerGame();
    const std::set<std::string> layers = builtLayers();
    // Guards the check for empty slots, which passes over the slots of any layer missing from the
    // list.
    EXPECT_TRUE(layers.count("state") && layers.count("actors"));
    std::vector<std::string> empty;
    std::vector<std::string> filledAbove;
    std::vector<std::string> builtButListed;
    // Names are collected and checked after the walk, so that one failure shows all the slots
    // concerned.
    SceneRegistry::forEachSlot([&](const SlotInfo& info, bool filled) {
        // A waiting screen may stay empty, but once filled it is reported until its name leaves
        // the list. With the list empty, every slot of a built layer must be filled.
        const bool waiting = kScreensStillToBuild.count(info.name) > 0;
        if (layers.count(info.layer) && !filled && !waiting) empty.push_back(info.name);
        if (!layers.count(info.layer) && filled) filledAbove.push_back(info.name);
        if (filled && waiting) builtButListed.push_back(info.name);
    });
    EXPECT_TRUE(empty.empty()) << "empty: " << ::testing::PrintToString(empty);
    EXPECT_TRUE(builtButListed.empty()) << "built, still listed: " << ::testing::PrintToString(builtButListed);
    EXPECT_TRUE(filledAbove.empty()) << "filled by a layer not built: " << ::testing::PrintToString(filledAbove);
    const host::NativeEntryHandlers& entries = host::nativeEntryHandlers();
    EXPECT_TRUE(static_cast<bool>(entries.toCppSendCloudSaveData));
    // The versus calls of the battle-ready screen.
    EXPECT_TRUE(entries.toCppSendMsgRealtime && entries.getVsReadyDataFromBattleReadyLayer &&
                entries.viewDisconnectAndGoResultToBattleLayerLose && entries.viewDisconnectAndGoResultToBattleLayerWin &&
                entries.natRunCancelVsBattle && entries.natRunDummyVsBattle);
    eng::ProcessReset::run();
}

// The main menu with the shipped registration: what the record panels, the pick-up flight
// and the new-heroes notice get from the layers above the state.
class WholeGameTest : public MenuFixture {
protected:
    // The order matters: the reset clears what the registry held after the base set-up, and
    // registerGame() then fills it. Tests open the menu in their own bodies, after this.
    void SetUp() override {
        MenuFixture::SetUp();
        SceneRegistry::reset();
        registerGame();
    }
    // Looks at direct children only and keeps their order; objects of classes derived from T count
    // too.
    template <class T>
    static std::vector<T*> childrenOf(const eng::Node* parent) {
        std::vector<T*> found;
        for (eng::Node* child : parent->getChildren()) {
            if (auto* t = dynamic_cast<T*>(child)) found.push_back(t);
        }
        return found;
    }
};

TEST_F(WholeGameTest, RecordPanelsShowTheFaceUnitMirroredByPanelAndFacing) {
    struct Case {
        VsDataViewType view;
        int32_t kind;  // Elf Archer faces right in its art, Pumpkin Head left
        bool mirrored;
    };
    // Whatever the art, the unit ends up looking right on the left panel and left on the right
    // panel. Kind 3 faces right already, so only the right panel mirrors it; for kind 5 it is the
    // other way round.
    const Case cases[] = {
        {VsDataViewType::Left, 3, false},
        {VsDataViewType::Left, 5, true},
        {VsDataViewType::Right, 3, true},
        {VsDataViewType::Right, 5, false},
    };
    MainMenu* menu = openMenu();
    ASSERT_NE(menu, nullptr);
    for (const Case& c : cases) {
        // A copy, not a reference, because the panel is found as the child that was not there
        // before the call.
        const std::vector<eng::Node*> before = menu->getChildren();
        menu->show_VSRecord_Sub(c.view, c.kind, 10, 4, 1);
        eng::Node* panel = nullptr;
        for (eng::Node* child : menu->getChildren()) {
            if (std::find(before.begin(), before.end(), child) == before.end()) panel = child;
        }
        ASSERT_NE(panel, nullptr);
        const std::vector<UnitSprite*> units = childrenOf<UnitSprite>(panel);
        ASSERT_EQ(units.size(), 1u) << c.kind;
        EXPECT_EQ(units[0]->unitKind, c.kind);
        EXPECT_TRUE(units[0]->isFaceCut);
        ASSERT_NE(units[0]->skell_Node, nullptr);
        EXPECT_EQ(units[0]->skell_Node->isFlipX(), c.mirrored) << c.kind;
        EXPECT_EQ(units[0]->skell_Node->getAnimationName(0), "fa_normal");
        panel->removeFromParent();
    }
}

TEST_F(WholeGameTest, PickedUpGoldFliesToTheMenusCounter) {
    MainMenu* menu = openMenu();
    ASSERT_NE(menu, nullptr);
    const std::vector<GoldGemUI*> counters = childrenOf<GoldGemUI>(menu);
    ASSERT_EQ(counters.size(), 1u);
    // Moved before the pick-up to a spot the test chooses, so that arriving there shows the flight
    // aims at the counter itself.
    counters[0]->setPosition(1700, 1000);
    menu->viewItemGetEff_Pos(0, {700, 300});
    frames(24);  // the flight takes 0.3 s
    bool arrived = false;
    for (eng::Node* node : childrenAtZ(menu, BaseLayer::kZParticle)) {
        // Other nodes may lie at the same z, so one particle system exactly at the counter's
        // position is enough.
        arrived = arrived || (dynamic_cast<eng::ParticleSystem*>(node) && node->getPosition() == eng::Vec2(1700, 1000));
    }
    EXPECT_TRUE(arrived);
}

TEST_F(WholeGameTest, NewHeroesAreDisplayUnitsShowingTheirNames) {
    // Both the list of kinds and the save are set before openMenu(), so the menu finds them as it
    // opens. The two kinds account for the two units expected below.
    VerNotiLayer::newUnitKinds() = {3, 7};
    storeSave([](PlayerState& s) { s.verNotiVersion[2] = 5; });
    MainMenu* menu = openMenu();
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(menu->getVerNotiLayer(), nullptr);
    ASSERT_EQ(menu->getNewUnitArr().size(), 2u);
    for (eng::Node* node : menu->getNewUnitArr()) {
        auto* unit = dynamic_cast<UnitSprite*>(node);
        ASSERT_NE(unit, nullptr);
        EXPECT_TRUE(unit->isBarOff);
        EXPECT_FALSE(unit->hpBar_Base->isVisible());
        EXPECT_EQ(unit->getParent(), menu->getVerNotiLayer());
        // One row: the name 1.5 x 40 + 124 below the unit.
        std::size_t names = 0;
        for (DialogWindow* window : childrenOf<DialogWindow>(unit)) {
            // The comparison adds 0 or 1, so windows elsewhere on the unit are allowed, but
            // exactly one must sit at 60 + 124 = 184 below it.
            names += window->getTextOrigin() == eng::Vec2(0, -184);
        }
        EXPECT_EQ(names, 1u);
    }
}

// The main menu's Infinite, VS and Duel buttons open their battle-ready screens.
TEST_F(WholeGameTest, MenuButtonsOpenTheirBattleReadyScreens) {
    struct Case {
        int32_t btType;
        MainMenu::Button button;
        bool isVS, isInfinite;
    };
    // Infinite and VS share battle type 1 and differ only in the flags; Duel has type 2 but opens
    // with isInfinite set, as Infinite does.
    const Case cases[] = {
        {1, MainMenu::Infinite, false, true},
        {1, MainMenu::VsBattle, true, false},
        {2, MainMenu::Duel, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // Clears the settings in memory before this case's save is stored, so that nothing from
        // the case before reaches the new menu.
        eng::SettingsStore::instance().resetInMemory();
        storeSave([&](PlayerState& s) { s.curBtType = c.btType; });
        MainMenu* menu = openMenu();
        ASSERT_NE(menu, nullptr);
        tap(menu->getButton(c.button));
        // The tap only starts the change of screen: time has to pass and the transition has to end
        // before the running screen is looked up.
        seconds(0.6f);
        finishTransition();
        BattleReadyLayer* screen = running<BattleReadyLayer>();
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->isVS, c.isVS);
        EXPECT_EQ(screen->isInfinite, c.isInfinite);
        EXPECT_EQ(screen->curBtType, c.btType);
    }
}

}  // namespace
