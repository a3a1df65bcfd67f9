// The fusion screen with its tray filled, its fusion question and the fusion show, seen through
// their stand-ins in each language and at two screen sizes, by the same check as the other screens.
#include <functional>
#include <string>
#include <vector>

#include "tests/state/screens/Readability.h"
#include "tests/units/FusionFixture.h"

namespace {

using namespace readability;

class FusionReadabilityTest : public FusionFixture {
protected:
    // The fusion screen in the language with twelve cards, two of them formed and the first two in
    // the tray; the card the last drop showed is closed again, since the tier panel lies dimmed
    // under a shown card by design. Then `then` runs on it.
    std::vector<std::string> check(const char* name, const std::function<void(FusionLayer*)>& then) {
        return faultsAcross(name, [&](eng::Size size, int32_t lang) -> const std::vector<Record>& {
            start(size);
            FusionLayer* screen = openFusion([lang](PlayerState& s) {
                s.languageType = lang;
                addCards(s, 10);
                form(s, {0, 1});
            });
            EXPECT_NE(screen, nullptr);
            if (screen) {
                seconds(1.0f);
                dropIntoTray(screen, 0);
                dropIntoTray(screen, 3);
                tapAt(screen->activeCard_1_Arr.at(0)->getPosition());
                seconds(3.5f);  // the formed card's warning balloon is gone
                then(screen);
            }
            return backend.renderer().lastFrame();
        });
    }
    void askAndAnswerYes(FusionLayer* screen) {
        tapAt(fusionButtonPoint(screen));
        screen->clickPopupYes(nullptr);
    }
};

TEST_F(FusionReadabilityTest, FusionScreenAndShowReadThroughTheirStandIns) {
    const struct {
        const char* name;
        std::function<void(FusionLayer*)> then;
    } moments[] = {
        {"fusion tray", [](FusionLayer*) {}},
        {"formation warning",
         [this](FusionLayer* screen) {
             // A formed card lifted: its warning balloon holds above the page.
             backend.touchDown(onIcon(pageIconAt(screen, 1)));
             seconds(1.0f);
         }},
        {"fusion question",
         [this](FusionLayer* screen) {
             tapAt(fusionButtonPoint(screen));
             seconds(0.5f);
             EXPECT_TRUE(screen->getPopupDim()->isVisible());
         }},
        {"fusion show sources",
         [this](FusionLayer* screen) {
             askAndAnswerYes(screen);
             seconds(4.0f);  // A and B hold at their places
             EXPECT_EQ(childrenAtZ(screen, SaveLayer::kZRevealCard).size(), 3u);
         }},
        {"fusion show result",
         [this](FusionLayer* screen) {
             askAndAnswerYes(screen);
             seconds(7.5f);  // the fused card holds in the centre
             EXPECT_EQ(childrenAtZ(screen, SaveLayer::kZRevealCard).size(), 1u);
         }},
        {"fusion show end",
         [this](FusionLayer* screen) {
             askAndAnswerYes(screen);
             seconds(11.5f);  // the screen again, with the fused card last on the page
             EXPECT_FALSE(screen->getDrawCardBG()->isVisible());
         }},
    };
    std::vector<std::string> faults;
    for (const auto& moment : moments) {
        for (const std::string& fault : check(moment.name, moment.then)) faults.push_back(fault);
    }
    EXPECT_TRUE(faults.empty()) << joined(faults);
}

}  // namespace
