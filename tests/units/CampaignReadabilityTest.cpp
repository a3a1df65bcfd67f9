// The campaign's screens, the battle-ready screen and the reveal of new cards over it, seen
// through their stand-ins in each language and at two screen sizes, by the same check as the
// title and menu screens.
#include <functional>
#include <string>
#include <vector>

#include "tests/state/screens/Readability.h"
#include "tests/units/UnitsFixture.h"

namespace {

using namespace readability;

// The stage popup's window is parchment where its story is written in dark brown, while the
// enemy names under the icons are cream, for the dark strip of the real window; a one-colour
// stand-in cannot show both, so the names on it are the one fault let through.
bool isEnemyNameOnTheParchment(const std::string& fault) {
    return fault.find("stage popup ") == 0 && fault.find(": \"Lizard Man\" (246,244,222,220) on (219,221,225,255)") !=
                                                 std::string::npos;
}

class CampaignReadabilityTest : public UnitsFixture {
protected:
    static constexpr eng::Vec2 kAnywhere{960, 540};

    // Starts a stage of the size with a campaign save in the language, brings the screen up
    // and answers the frame after it.
    std::vector<std::string> check(const char* name, const std::function<void(int32_t)>& open) {
        return faultsAcross(name, [&](eng::Size size, int32_t lang) -> const std::vector<Record>& {
            start(size);
            eng::SettingsStore::instance().resetInMemory();
            storeSave([&](PlayerState& s) {
                s.curBtType = 1;
                s.languageType = lang;
            });
            open(lang);
            return backend.renderer().lastFrame();
        });
    }
    // The map of the first region with its cards in two rows, settled.
    StageSelectLayer* mapInRows() {
        writeRegionMap(0, twoRows());
        StageSelectLayer* map = openMap();
        seconds(1.5f);
        return map;
    }
    void ready(bool isInfinite, int32_t lang) {
        EXPECT_NE(openReady(false, isInfinite, [lang](PlayerState& s) { s.languageType = lang; }), nullptr);
        seconds(1.5f);
    }
};

TEST_F(CampaignReadabilityTest, CampaignScreensReadThroughTheirStandIns) {
    const struct {
        const char* name;
        std::function<void(int32_t)> open;
    } screens[] = {
        {"region map", [this](int32_t) { mapInRows(); }},
        {"stage popup",
         [this](int32_t) {
             StageSelectLayer* map = mapInRows();
             tapAt(cardAt(map, 0));
             seconds(2.2f);
             EXPECT_NE(map->getConfirmLayer(), nullptr);
         }},
        {"prologue",
         [this](int32_t) {
             EXPECT_NE(openPrologue(), nullptr);
             seconds(1.5f);
             tapAt(kAnywhere);  // the first step's text at once
             seconds(0.5f);
         }},
        {"campaign battle-ready", [this](int32_t lang) { ready(false, lang); }},
        {"infinite battle-ready", [this](int32_t lang) { ready(true, lang); }},
        {"card reveal",
         [this](int32_t lang) {
             ready(false, lang);
             BattleReadyLayer* screen = running<BattleReadyLayer>();
             ASSERT_NE(screen, nullptr);
             EXPECT_TRUE(screen->addCard(false, false, 40, 3, 0, 0));
             seconds(1.9f);  // the first card stands in the centre, its unit speaking
         }},
    };
    std::vector<std::string> faults;
    for (const auto& screen : screens) {
        for (const std::string& fault : check(screen.name, screen.open)) {
            if (!isEnemyNameOnTheParchment(fault)) faults.push_back(fault);
        }
    }
    EXPECT_TRUE(faults.empty()) << joined(faults);
}

}  // namespace
