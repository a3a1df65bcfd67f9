// The cash shop seen through its stand-ins: the three tabs and the party shelf, in each
// language and at two screen sizes, by the same check as the other screens.
#include <functional>
#include <string>
#include <vector>

#include "tests/shop/ShopFixture.h"
#include "tests/state/screens/Readability.h"

namespace {

using namespace readability;

class ShopReadabilityTest : public ShopFixture {
protected:
    std::vector<std::string> check(const char* name, int32_t btType, int tab) {
        return faultsAcross(name, [&](eng::Size size, int32_t lang) -> const std::vector<Record>& {
            start(size);
            registerShopScenes();
            eng::SettingsStore::instance().resetInMemory();
            const auto change = [&](PlayerState& s) {
                s.languageType = lang;
                s.rs_Gold = 5000;
            };
            CashShopScene* shop = btType == 3 ? openFromMenu(change) : openFromReady(change);
            EXPECT_NE(shop, nullptr) << name;
            if (shop && tab > 0) tapTab(shop, tab);
            seconds(1.5f);
            return backend.renderer().lastFrame();
        });
    }
};

TEST_F(ShopReadabilityTest, TabsAndPartyShelfReadThroughTheirStandIns) {
    std::vector<std::string> faults;
    const struct {
        const char* name;
        int32_t btType;
        int tab;
    } shelves[] = {{"cash tab", 1, 0}, {"unit tab", 1, 1}, {"premium tab", 1, 2}, {"party shelf", 3, 0}};
    for (const auto& shelf : shelves) {
        for (const std::string& fault : check(shelf.name, shelf.btType, shelf.tab)) faults.push_back(fault);
    }
    EXPECT_TRUE(faults.empty()) << joined(faults);
}

}  // namespace
