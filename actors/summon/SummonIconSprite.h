#pragma once

#include <cstdint>

#include "content/enums/UnitKind.h"
#include "engine/Node.h"
#include "engine/RefPtr.h"
#include "engine/Size.h"
#include "engine/Vec2.h"
#include "state/records/CardData_MEM.h"

namespace eng {
class LabelAtlas;
class Sprite;
}  // namespace eng
class SaveLayer;

// The square picture of one unit card. In a battle it is the summon button: it shows the unit,
// its BP cost and whether it is a fixed unit, darkens while its cooldown runs, turns its cost red
// while the cost is above its side's BP, and summons onto a tile. On the unit screens, the
// unit book and the stage popup it is the list icon, with a selection frame, a fusion mark, an
// optional name and element badge, and a glide toward the position its screen gives it. It stands
// on its bottom centre.
//   SummonIconSprite* icon = SummonIconSprite::create(card, battle, true);
//   battle->addChild(icon, 1711);
class SummonIconSprite final : public eng::Node {
public:
    // An icon of a card for an owner screen (null: no BP state, no summons) and a side; null when
    // its creation fails.
    static SummonIconSprite* create(CardData_MEM* card, SaveLayer* owner, bool isParty);
    // An icon of a kind on a fresh card of its own, without owner, on the rival's side.
    static SummonIconSprite* createWithDummy(UnitKind kind);

    // --- list icon -------------------------------------------------------------------------------
    // The unit's name under the icon and its element badge.
    void viewOnName();
    // The selection frame blinking for ever / stopped and hidden.
    void viewOn_SelectMode();
    void viewOff_SelectMode();
    // The selection frame steady at 210 / hidden (and back to 255).
    void viewOn_Choose();
    void viewOff_Choose();
    void viewOff_noBPCover();
    // A picture only: no cost window or number, the fixed sign shown.
    void viewOff_allBP();
    // Cost window, cost, picture and fixed sign dimmed to 150 while dragged / back to 255, 255,
    // 255 and 160 / all four to an opacity.
    void fadeToLiftUp();
    void fadeToLiftDown();
    void fadeToOpacity(int opacity);
    // The icon shows no level or experience: both leave it as it is.
    void viewOffLevelParam() {}
    void viewOffExpParamOnly() {}
    // One glide step toward pos_Dst, first across, then up and down.
    void frameDraw();

    // --- summon button ---------------------------------------------------------------------------
    // Pays the cost and has the owner place the unit on the tile; false when not ready, short of
    // BP (the cost above it; exactly the cost summons and leaves 0), without owner, or (a fixed unit) when a living fixed unit
    // of either side holds the tile. A unit the owner could not place is not paid for.
    bool summonCharacterIn(int32_t pX, int32_t pY);
    // The dummy versus AI's test: an owner, the cost strictly below the side's BP, no cooldown and
    // not short of BP.
    bool isAbleSummonBase() const;
    // isNoBP and the cost colour from the side's BP.
    void refreshCon_Per_CurBP();
    // The cooldown's speed factor (1.0, 0.5, 0.25); 0 or less is refused.
    void adjustBtSpdMulti(float factor);
    // One 0.04 s cooldown tick.
    void resizeCoverY();

    SaveLayer* ownerLayer = nullptr;     // not owned; null for a dummy icon
    eng::RefPtr<CardData_MEM> cardMEM;   // the card the icon stands for
    bool isParty = false;
    bool isFixed = false;
    eng::Vec2 pos_Dst;
    int32_t cnt_CoolTime = 0;  // hundredths of a second
    float btSpdMulti = 1.0f;
    int32_t cost_BP = 0;
    eng::LabelAtlas* lb_Cost = nullptr;  // children of the icon
    bool isReady = false;
    bool isNoBP = false;
    eng::Sprite* spr_CostWin = nullptr;
    eng::Sprite* spr_FixSign = nullptr;
    eng::Sprite* spr_Icon = nullptr;
    eng::Sprite* spr_CoolCover = nullptr;
    eng::Sprite* spr_Select = nullptr;
    eng::Sprite* spr_CoolShade = nullptr;
    eng::Sprite* spr_FusionMark = nullptr;
    eng::Size winSize;
    float screenScale = 1.0f;
    bool isWide = false;
    int32_t sec_CoolTime = 0;

private:
    template <class T, class... Args>
    friend T* eng::createAutoreleased(Args&&...);
    SummonIconSprite() = default;
    ~SummonIconSprite() override = default;
    bool init(CardData_MEM* card, SaveLayer* owner, bool party);
    // The portrait and its plates; the unit's name is what the portrait's stand-in says.
    void addParts(const std::string& unitName);
    void addCostLabel();
    // The side's BP, or nothing without an owner.
    int32_t sideBP() const;
    void setCostColourBySideBP();
    bool isTileHeldByLivingFixedUnit(int32_t pX, int32_t pY) const;
};
