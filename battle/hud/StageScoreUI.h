#pragma once

#include <cstdint>

#include "app/ScreenMetrics.h"
#include "engine/Node.h"

class BattleBaseLayer;

namespace eng {
class LabelAtlas;
class Sprite;
}  // namespace eng

// The versus score panel: the player's score in white over the rival's in green, each held
// within 0..99999 and counted only while the battle runs. Both show a blank until the first score.
class StageScoreUI final : public eng::Node {
public:
    static constexpr int32_t kScoreMax = 99999;

    // Null when the panel cannot be made; the owner places and adds it.
    static StageScoreUI* create(BattleBaseLayer* owner);

    // Adds to both scores, between the start and the end of the owner's battle.
    void addScoreToMe(int32_t mine, int32_t rival);

    int32_t score_Mine = 0;
    int32_t score_Rival = 0;
    eng::LabelAtlas* lbScoreMine = nullptr;  // children of the panel
    eng::LabelAtlas* lbScoreRival = nullptr;

private:
    template <class T, class... Args>
    friend T* eng::createAutoreleased(Args&&...);
    StageScoreUI() = default;
    ~StageScoreUI() override = default;
    bool init(BattleBaseLayer* owner);

    BattleBaseLayer* owner_ = nullptr;  // the battle screen the panel belongs to; not owned
    ScreenMetrics metrics_;
};
