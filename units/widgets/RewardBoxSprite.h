#pragma once

#include <cstdint>

#include "engine/RefVector.h"
#include "engine/Size.h"
#include "engine/Sprite.h"
#include "state/records/CardData_MEM.h"

class SaveLayer;

// Kind of reward box; every kind shows the same box.
enum class RewardBoxType : int32_t { Compensation = 0 };

// The compensation box of the battle-ready screen: a sparkling box that grants its gold, gems,
// random draws and given units to its owner's player state when claimed, records the
// compensation version and saves.
class RewardBoxSprite final : public eng::Sprite {
public:
    static constexpr const char* kPicture = "UI/rewardbox-fhd.png";
    static constexpr const char* kSparkle = "Effect/Particle/dropitemeff.plist";

    // Null without an owner. The given cards are copied (items included), so later changes of
    // them do not reach the box.
    static RewardBoxSprite* create(SaveLayer* owner, RewardBoxType type, int32_t gold, int32_t gems, bool isDraw,
                                   bool isPremium, int32_t drawCount, const eng::RefVector<CardData_MEM>& units);

    // Grants the contents: the given units first (refused whole: nothing is granted, false), then
    // the draws, the gold and the gems (each summed within 999999999, with their popups), the
    // compensation version, the save.
    bool getReward();
    // Within half the touch area of the box's position.
    bool isTouchInside(eng::Vec2 point) const;

    int32_t hitW = 0;
    int32_t hitH = 0;
    eng::Size winSize;
    float s = 1;
    bool wide = false;
    SaveLayer* owner = nullptr;  // not owned: the screen outlives the box
    RewardBoxType boxType = RewardBoxType::Compensation;
    int32_t amt_Gold = 0;
    int32_t amt_Gem = 0;
    bool isRandomDraw = false;
    bool isPremiumDraw = false;
    int32_t amt_Draw = 0;
    eng::RefVector<CardData_MEM> boxCardArr_MEM;

private:
    template <class T, class... Args>
    friend T* eng::createAutoreleased(Args&&...);
    RewardBoxSprite() = default;
    ~RewardBoxSprite() override = default;
    bool init(SaveLayer* o, RewardBoxType type, int32_t gold, int32_t gems, bool isDraw, bool isPremium,
              int32_t drawCount, const eng::RefVector<CardData_MEM>& units);
    void addEffectToItem_Ptc();
};
