#pragma once

#include <array>

#include "units/screens/UnitInfoBaseLayer.h"

class CardSprite;

// The unit detail's stat tab: the card widget as a stat sheet (values, levels and caps, the five
// level-up prices and the player's gold) and five plus buttons, HP, MP, ATT, DEF and LUCK from top
// to bottom. A button is active while the owner's gold covers its price and its stat is below
// its level cap; a tap on an active one buys one level, charged and saved through the owner.
class StatLayer final : public UnitInfoBaseLayer {
public:
    static constexpr SpnBtnType kLevelUpKind = 39;

    // Null without an owner or a card, or when the tab cannot be built.
    static StatLayer* createWith(MenuLayer* owner, CardData_MEM* card);

    void onEnter() override;
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchMoved(eng::Touch*, eng::Event*) override {}
    void onTouchEnded(eng::Touch*, eng::Event*) override {}
    void onTouchCancelled(eng::Touch*, eng::Event*) override {}

    void addUI();
    // Each button active exactly when its level-up can be bought now.
    void refreshMenu();
    // The gold covers the price of ItemEffType 3 + k and the stat is below its cap.
    bool canLevelUp(int k) const;

    CardSprite* statCard = nullptr;  // a child
    std::array<SpineButton*, 5> lvUpBtn{};

private:
    template <class T, class... Args>
    friend T* eng::createAutoreleased(Args&&...);
    StatLayer() = default;
    ~StatLayer() override = default;
    bool init(MenuLayer* owner, CardData_MEM* card);
};
