#include <gtest/gtest.h>

#include "state/records/BuildVersion.h"
#include "units/rules/VersusRules.h"

namespace {

// The store's version read part by part against the build's 1.0.6.
TEST(VersusRulesTest, TheStoreVersionAsksForTheUpdateOnlyWhenNewer) {
    struct Case {
        const char* store;
        bool asks;
    };
    const Case cases[] = {
        {"1", false},       // nothing published yet
        {"1.0.6", false},  {"1.0.5", false}, {"0.9.99", false}, {"1.0.6.0", false},
        {"1.0.7", true},   {"1.1", true},    {"2.0", true},     {"1.0.10", true},  {"1.0.6.1", true},
        // unreadable answers do not block play
        {"", false},       {"abc", false},   {"1..6", false},   {"1.0.6 beta", false}, {"99999999999.0", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(versus_rules::storeVersionAsksUpdate(c.store, kBuildVersion), c.asks) << c.store;
    }
}

}  // namespace
