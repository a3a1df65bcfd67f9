#pragma once

#include <cstdint>

#include "battle/party/PartyRules.h"
#include "engine/Sprite.h"

// The party game's current stage: its number and the enemy kinds, enemy count and goal that
// follow from it. A child of the party screen that draws nothing.
class DogStage final : public eng::Sprite {
public:
    // Null on failure. Autoreleased.
    static DogStage* create();

    // The stage number grows by `step` (0 at the start, 1 after a won stage) and the stage's data
    // follow it.
    void refreshStageData(int32_t step);

    int32_t curStage = 0;
    int32_t amtEnemy = 0;
    int32_t amtGoal = 0;
    int32_t kind_A = -1;
    int32_t kind_B = -1;

private:
    template <class T, class... Args>
    friend T* eng::createAutoreleased(Args&&...);
    DogStage() = default;
    ~DogStage() override = default;
    bool init() override;
};
