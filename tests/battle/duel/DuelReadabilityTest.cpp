// The duel seen through its stand-ins in each language and at two screen sizes: the ready
// banner, the fight, the command buttons while the commanded unit is busy, and the main menu's
// duel set the duel ends on.
#include <functional>
#include <string>
#include <vector>

#include "state/records/PlayerState.h"
#include "state/save/SaveStore.h"
#include "tests/battle/duel/DuelFixture.h"
#include "tests/state/screens/Readability.h"

namespace {

using namespace readability;

class DuelReadabilityTest : public DuelFixture {
protected:
    // Opens the screen of the size over a stored duel-mode game in the language and answers the
    // frame after it.
    std::vector<std::string> check(const char* name, const std::function<void()>& open) {
        return faultsAcross(name, [&](eng::Size size, int32_t lang) -> const std::vector<Record>& {
            start(size);
            eng::SettingsStore::instance().resetInMemory();
            PlayerState state;
            state.resetToFresh(false);
            state.curBtType = 2;
            state.languageType = lang;
            SaveStore::saveGameData(state);
            open();
            return backend.renderer().lastFrame();
        });
    }
    // The fight a few seconds in: both units have had turns.
    DuelLayer* fight() {
        DuelLayer* duel = startedDuel();
        if (!duel) ADD_FAILURE() << "no duel";
        else seconds(3);
        return duel;
    }
    void busyCommands() {
        DuelLayer* duel = fight();
        if (!duel || !duel->myControlUnit) return;
        duel->myControlUnit->avoid_Duel(0);
        frames(2);
    }
    void duelOver() {
        DuelLayer* duel = fight();
        if (!duel) return;
        for (UnitSprite* mine : duel->myUnitArray) mine->exitFromField(true);
        seconds(2.5f);
    }
};

TEST_F(DuelReadabilityTest, TheDuelReadsThroughItsStandIns) {
    const struct {
        const char* name;
        std::function<void()> open;
    } screens[] = {
        {"duel ready", [this] {
             openDuel();
             seconds(2.5f);
         }},
        {"duel fight", [this] { fight(); }},
        {"duel busy commands", [this] { busyCommands(); }},
        {"duel over", [this] { duelOver(); }},
    };
    std::vector<std::string> faults;
    for (const auto& screen : screens) {
        for (const std::string& fault : check(screen.name, screen.open)) faults.push_back(fault);
    }
    EXPECT_TRUE(faults.empty()) << joined(faults);
}

}  // namespace
