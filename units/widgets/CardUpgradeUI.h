#pragma once

#include <cstdint>

#include "engine/Node.h"
#include "engine/Size.h"

class CardData_MEM;
class StatusLayer;

namespace eng {
class LabelAtlas;
class Sprite;
class Touch;
}  // namespace eng

// The status screen's upgrade widget beside the shown card: a panel, a plus button and the
// price of one upgrade (100 gold, red while the gold is short). An upgrade has nothing to give
// yet, so the plus button shows inactive and a press on it is refused: no gold is taken.
class CardUpgradeUI final : public eng::Node {
public:
    static constexpr int32_t kUpPrice = 100;

    // Null without an owner; the owner outlives the widget.
    static CardUpgradeUI* create(StatusLayer* owner);

    // The price, red (255, 0, 0) when the owner's gold is below it, else white. The card is not read.
    void refreshDataByCardMEM(CardData_MEM* card);
    // The touch lands within 76 s of the plus button on both axes while the widget shows, the
    // owner shows a card and its gold covers the price.
    bool isTouchPlusBtnWithTouch(const eng::Touch* touch) const;
    // A press: refused and logged; nothing is charged or saved.
    void workOnPlusBtn();

    StatusLayer* ownerStatus = nullptr;  // not owned
    int32_t upPrice = kUpPrice;
    // Children of the widget.
    eng::Sprite* upPanelSpr = nullptr;
    eng::Sprite* plusBtnSpr = nullptr;
    eng::LabelAtlas* lbUpPrice = nullptr;

private:
    template <class T, class... Args>
    friend T* eng::createAutoreleased(Args&&...);
    CardUpgradeUI() = default;
    ~CardUpgradeUI() override = default;
    bool init(StatusLayer* owner);

    float s_ = 1;
};
