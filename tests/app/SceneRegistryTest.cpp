/*
 * Checks a registry whose slots hold functions that build scenes or perform services. An empty
 * slot logs a message and gives nothing, a filled one receives the caller's arguments and hands
 * back the result, and a reset empties it again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/SceneRegistry.h"
#include "engine/LogCapture.h"
#include "engine/Node.h"
#include "engine/ProcessReset.h"
#include "engine/Scene.h"

namespace {

class SceneRegistryTest : public ::testing::Test {
protected:
    void TearDown() override { eng::ProcessReset::run(); }

    // Static because the registered lambdas capture nothing and need somewhere to leave what they
    // received.
    static inline std::string asked;
    static inline eng::Node* shaken = nullptr;
};

TEST_F(SceneRegistryTest, EmptySlotsAreLoggedAndGiveNothing) {
    eng::LogCapture log;
    EXPECT_EQ(SceneRegistry::make<SceneTarget::BattleReady>(false, true), nullptr);
    EXPECT_EQ(SceneRegistry::call<SceneService::FaceUnit>(3, LangType::English, false), nullptr);
    eng::Node* panel = eng::Node::create();
    // This service returns nothing, so the log line is the only sign that its slot was empty.
    SceneRegistry::call<SceneService::ShakeBpPanel>(panel);
    // The messages carry the name stored with the slot, which differs from the enumerator used to
    // call it.
    EXPECT_TRUE(log.contains("SceneRegistry: BattleReadyLayer is not built yet"));
    EXPECT_TRUE(log.contains("SceneRegistry: UnitSprite is not built yet"));
    EXPECT_TRUE(log.contains("SceneRegistry: SolarUI is not built yet"));
}

TEST_F(SceneRegistryTest, FilledSlotsGetTheirArgumentsAndResetEmptiesThem) {
    static eng::Scene* made = nullptr;
    SceneRegistry::set<SceneTarget::BattleReady>([](bool isVS, bool isInfinite) {
        asked = std::to_string(isVS) + "," + std::to_string(isInfinite);
        made = eng::Scene::create();
        return made;
    });
    SceneRegistry::set<SceneService::ShakeBpPanel>([](eng::Node* panel) { shaken = panel; });
    // Two different flags, so swapped arguments would show up as "0,1".
    EXPECT_EQ(SceneRegistry::make<SceneTarget::BattleReady>(true, false), made);
    EXPECT_EQ(asked, "1,0");
    eng::Node* panel = eng::Node::create();
    SceneRegistry::call<SceneService::ShakeBpPanel>(panel);
    EXPECT_EQ(shaken, panel);

    std::vector<std::string> filled;
    SceneRegistry::forEachSlot([&](const SlotInfo& info, bool isFilled) {
        if (isFilled) filled.push_back(std::string(info.name) + "@" + info.layer);
    });
    // Comparing the whole list also proves that no other slot is filled and that slots are visited
    // in a fixed order.
    EXPECT_EQ(filled, (std::vector<std::string>{"BattleReadyLayer@units", "SolarUI@battle/hud"}));

    SceneRegistry::reset();
    EXPECT_FALSE(SceneRegistry::isFilled<SceneTarget::BattleReady>());
    EXPECT_EQ(SceneRegistry::make<SceneTarget::BattleReady>(true, false), nullptr);
}

}  // namespace
