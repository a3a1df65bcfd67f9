#pragma once

#include <array>
#include <cstdint>

#include "content/enums/BtType.h"
#include "engine/RefVector.h"
#include "engine/Sprite.h"
#include "engine/Vec2.h"
#include "units/rules/CardNumbers.h"

class CardData_MEM;
class DialogWindow;
class SaveLayer;
class UnitSprite;

namespace eng {
class LabelAtlas;
class LabelBMFont;
class LabelBase;
}  // namespace eng

// The card widget: one card record shown as a playing card, with its unit's animated figure,
// name, tier stars and word, element badge, fixed sign and a stat sheet of counting numbers.
// Stat mode (the unit detail's stat tab) enlarges the sheet and shows the level-up prices
// and the owner's gold. Every part is a child placed around the widget's position.
//   CardSprite* card = CardSprite::create(screen, record, BtType::Lane);
//   card->fadeIn();
//   screen->addChild(card, 1713);
//
// Split by topic: CardSprite.cpp (creation, card layout, values, fades), CardSpriteStatMode.cpp
// (stat mode, the label counter, the paid level-up, the level-up burst).
class CardSprite final : public eng::Sprite {
public:
    // Null when the widget or its display unit cannot be made. The owner outlives the widget;
    // the card (may be null: the unit is then kind 0 at its roster values) is not owned.
    static CardSprite* create(SaveLayer* owner, CardData_MEM* card, BtType btType);

    void onEnter() override;
    void onExit() override;

    // Every part (the figure included) to transparent at once, then in over 0.5 s.
    void fadeIn();
    // Every part to opaque at once, then out over 0.5 s.
    void fadeOut();
    void changeOpacityTo(uint8_t opacity);
    void changeOpacityTo_0() { changeOpacityTo(0); }
    // Turns the widget into the stat tab's sheet; called once, right after creation.
    void changeStatMode();
    // One paid level-up of a stat (ItemEffType 3 Max HP .. 7 Luck): charged only when the level
    // is gained (never at the stat's level cap) and never without a card; the card takes the
    // unit's values and the owner saves.
    // The caller has checked the gold against the stat's price.
    void runLvUp(int32_t itemEffType);
    // Reads the display unit's values again: the counting targets and the five prices.
    void refreshData();
    // The level-up particle burst at the node's position.
    void view_PtcEff_LvUP(eng::Node* node);
    // The level-up burst at the figure; changes no value.
    void upgradeToThis_MEMData(CardData_MEM*);
    // One tick of the counting labels and the price windows (every 0.06 s on stage).
    void frameRefresh_ParamLabel(float dt);

    static constexpr float kCounterInterval = 0.06f;
    static constexpr float kFadeSeconds = 0.5f;

    SaveLayer* ownerLayer = nullptr;  // not owned
    CardData_MEM* cardMEM = nullptr;  // not owned, may be null
    BtType btType = BtType::Lane;
    eng::RefVector<eng::Sprite> starSprArr;  // the six tier stars, 0 leftmost
    card_numbers::Params paramTarget{};
    card_numbers::Params paramShown{};
    int32_t unitCost = 0;
    int32_t unitCoolSec = 0;
    int32_t unitSpeed = 0;
    int32_t unitWisdom = 0;
    card_numbers::LevelUpPrices reqGoldLvUp{};
    card_numbers::LevelUpPrices reqGoldShown{};
    int32_t goldShown = 0;
    bool isStatMode = false;

    // Children of the widget (the node tree owns them); null when a part could not be made.
    UnitSprite* illustUnit = nullptr;
    eng::Sprite* cardBG = nullptr;
    eng::Sprite* cardWinBG = nullptr;
    eng::LabelBMFont* lbName = nullptr;
    eng::LabelBMFont* lbTier = nullptr;
    std::array<eng::LabelAtlas*, 7> lbParam{};
    std::array<eng::LabelBMFont*, 10> lbLevel{};  // level, then cap, of HP .. LUCK
    eng::LabelAtlas* lbCost = nullptr;
    eng::LabelAtlas* lbCoolSec = nullptr;
    eng::LabelAtlas* lbSpeed = nullptr;
    eng::LabelAtlas* lbWisdom = nullptr;
    std::array<eng::LabelBMFont*, 2> lbCaption{};
    std::array<DialogWindow*, 5> dialReqGold{};
    DialogWindow* dialGold = nullptr;
    eng::Sprite* signFixSpr = nullptr;
    eng::Sprite* eleSpr = nullptr;

private:
    template <class T, class... Args>
    friend T* eng::createAutoreleased(Args&&...);
    CardSprite() = default;
    ~CardSprite() override = default;
    bool init(SaveLayer* owner, CardData_MEM* card, BtType type);

    // Creation steps.
    bool setIllustImg();
    void addBG();
    void addUI();
    void addStatSheet();
    void addLevelColumn();
    void addStatWindows();
    void addSignFix(bool isFixed);
    void addElementalImg(EleType element);
    eng::Sprite* addPicture(const std::string& file, eng::Vec2 anchor, eng::Vec2 position, int z);
    // The 17 labels in the order of the counting targets.
    std::array<eng::LabelBase*, card_numbers::kParamCount> countingLabels() const;
    // Stat mode: moves a label to the enlarged sheet and scales it by the factor.
    void modPosParam(eng::Node* node, float factor);
    void writePriceWindows(bool onlyChanged);

    float s_ = 1;
    eng::Vec2 pos_Base;
    bool windowsWritten_ = false;  // the price windows got their first text since coming on stage
};
