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
    // The map of the first region with its cards on the stand-in map's road, settled.
    StageSelectLayer* settledMap() {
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
        {"region map", [this](int32_t) { settledMap(); }},
        {"region map played through",
         [this](int32_t lang) {
             // Every card open, from never cleared to cleared four times: "10" stands where "1"
             // stands on an open card, above the level and the stars.
             storeSave([lang](PlayerState& s) {
                 s.curBtType = 1;
                 s.languageType = lang;
                 for (int n = 0; n < 10; ++n) s.myStageArray_A_MEM.at(static_cast<std::size_t>(n))->prog = 1 + n % 5;
             });
             settledMap();
         }},
        {"stage popup",
         [this](int32_t) {
             StageSelectLayer* map = settledMap();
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
        for (const std::string& fault : check(screen.name, screen.open)) faults.push_back(fault);
    }
    EXPECT_TRUE(faults.empty()) << joined(faults);
}

}  // namespace
