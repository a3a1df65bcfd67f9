// The status screen, the unit detail's two tabs and the unit book seen through their stand-ins in
// each language and at two screen sizes, by the same check as the other screens.
#include <functional>
#include <string>
#include <vector>

#include "tests/engine/NarrowFontMetrics.h"
#include "tests/state/screens/Readability.h"
#include "tests/units/UnitsFixture.h"
#include "actors/item/ItemSprite.h"
#include "content/enums/ItemKind.h"
#include "state/records/ItemData_MEM.h"
#include "units/screens/EquipLayer.h"
#include "units/screens/StatLayer.h"
#include "units/screens/StatusLayer.h"
#include "units/screens/UnitBookLayer.h"
#include "units/widgets/QSlotSprite.h"

namespace {

using namespace readability;

class UnitScreensReadabilityTest : public UnitsFixture {
protected:
    std::vector<std::string> check(const char* name, const std::function<void()>& open) {
        return faultsAcross(name, [&](eng::Size size, int32_t lang) -> const std::vector<Record>& {
            start(size);
            eng::SettingsStore::instance().resetInMemory();
            storeSave([&](PlayerState& s) {
                s.curBtType = 1;
                s.languageType = lang;
                form(s, {0, 1});
                for (int32_t id : {1, 2}) {
                    ItemData_MEM* sword = ItemData_MEM::create();
                    sword->itemKind = toInt(ItemKind::WoodSword);
                    sword->uniqueID = id;
                    sword->bonusLv = 0;
                    s.myItemArray_MEM.pushBack(sword);
                }
            });
            open();
            return backend.renderer().lastFrame();
        });
    }
    template <class Screen>
    Screen* show() {
        finishTransition();
        director()->replaceScene(Screen::createScene());
        frames(1);
        return running<Screen>();
    }
    // The stat tab over the battle-ready screen, for the first page card.
    StatLayer* showStatTab() {
        finishTransition();
        director()->replaceScene(BattleReadyLayer::createScene(false, false));
        frames(1);
        BattleReadyLayer* ready = running<BattleReadyLayer>();
        if (!ready) return nullptr;
        tapAt(onIcon(pageIcon(ready, 0)));
        press(ready->buttonUnitInfo);
        return ready->getChildByTag<StatLayer>(MenuLayer::kTagUnitInfo);
    }
};

TEST_F(UnitScreensReadabilityTest, StatusDetailAndBookReadThroughTheirStandIns) {
    const struct {
        const char* name;
        std::function<void()> open;
    } screens[] = {
        {"status screen",
         [this] {
             StatusLayer* status = show<StatusLayer>();
             ASSERT_NE(status, nullptr);
             ASSERT_FALSE(status->sel_SumIcon_Arr.empty());
             tapAt(onIcon(status->sel_SumIcon_Arr.front()));
             seconds(1.5f);
         }},
        {"stat tab",
         [this] {
             ASSERT_NE(showStatTab(), nullptr);
             seconds(1.5f);
         }},
        {"equipment tab",
         [this] {
             StatLayer* stat = showStatTab();
             ASSERT_NE(stat, nullptr);
             MenuLayer* owner = stat->menuLayer;
             press(stat->equipTabBtn);
             EquipLayer* equip = owner->getChildByTag<EquipLayer>(MenuLayer::kTagUnitInfo);
             ASSERT_NE(equip, nullptr);
             tapAt(equip->slotOf(ItemType::Sword)->getPosition());
             ASSERT_FALSE(equip->tgItemArr.empty());
             tapAt(equip->tgItemArr.front()->getPosition());
             seconds(1.5f);
         }},
        {"unit book",
         [this] {
             // The tier panel lies dimmed under a shown card by design, so the book is read bare.
             EXPECT_NE(show<UnitBookLayer>(), nullptr);
             seconds(1.5f);
         }},
    };
    std::vector<std::string> faults;
    for (const auto& screen : screens) {
        for (const std::string& fault : check(screen.name, screen.open)) faults.push_back(fault);
    }
    // The detail's tabs again in a font with narrow spaces, as the desktop's: the stat sheet's
    // "Lv /" captions are spaced for the art's font.
    const eng::NarrowFontMetrics narrow;
    const eng::InstalledTextMetrics installed(&narrow);
    for (const auto& screen : screens) {
        const std::string name = screen.name;
        if (name.find(" tab") == std::string::npos) continue;
        for (const std::string& fault : check((name + " in a narrow font").c_str(), screen.open)) faults.push_back(fault);
    }
    EXPECT_TRUE(faults.empty()) << joined(faults);
}

}  // namespace
