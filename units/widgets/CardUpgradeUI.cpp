// The status screen's upgrade widget: its panel, plus button and price, and the refused press.
#include "units/widgets/CardUpgradeUI.h"

#include <cmath>
#include <string>

#include "engine/LabelAtlas.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/input/Touch.h"
#include "units/screens/StatusLayer.h"

namespace {

// Shows what an upgrade costs and tells whether a touch hits the plus button. init builds the
// panel, button and price label as children, sized by the owner's metrics, and
// refreshDataByCardMEM later rewrites the label and its colour. The hit test reads the owner's
// gold afresh, so the colour can lag behind the answer until the next refresh.
constexpr uint8_t kInactiveOpacity = 100;  // as the unit screens' inactive buttons

}  // namespace

CardUpgradeUI* CardUpgradeUI::create(StatusLayer* owner) {
    if (!owner) {
        eng::log("CardUpgradeUI::create : no owner");
        return nullptr;
    }
    return eng::createAutoreleased<CardUpgradeUI>(owner);
}

// Reads the owner straight away for its metrics, so it relies on create having turned a null owner
// away.
bool CardUpgradeUI::init(StatusLayer* owner) {
    if (!eng::Node::init()) return false;
    ownerStatus = owner;
    const ScreenMetrics& metrics = owner->getMetrics();
    s_ = metrics.scale;
    const ArtChoice panel = metrics.pickArt("UI/LvUpUI/lvupui_bg-ipadhd.png", "UI/LvUpUI/lvupui_bg-hd.png");
    upPanelSpr = eng::Sprite::create(panel.file);
    upPanelSpr->setScale(panel.scale);
    addChild(upPanelSpr, 0);

    const ArtChoice plus = metrics.pickArt("UI/Button/bt_plus_n-ipadhd.png", "UI/Button/bt_plus_n-hd.png");
    plusBtnSpr = eng::Sprite::create(plus.file);
    plusBtnSpr->setScale(plus.scale);
    plusBtnSpr->setPosition(eng::Vec2(-136 * s_, 0));
    plusBtnSpr->setOpacity(kInactiveOpacity);
    addChild(plusBtnSpr, 2);

    const bool wide = metrics.wide;
    lbUpPrice = eng::LabelAtlas::create(std::to_string(upPrice),
                                        wide ? "UI/ImgFont/num_nor_wh-ipadhd.png" : "UI/ImgFont/num_nor_wh-hd.png",
                                        wide ? 28 : 14, wide ? 36 : 18, '0');
    // The wide font has cells of 28 x 36, the other 14 x 18, so the smaller one is drawn at twice
    // the scale. A digit cell is 28 * s_ wide either way.
    lbUpPrice->setScale(wide ? s_ : 2 * s_);
    lbUpPrice->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    lbUpPrice->setPosition(eng::Vec2(116 * s_, -36 * s_));
    lbUpPrice->setOpacity(180);
    addChild(lbUpPrice, 1);
    return true;
}

void CardUpgradeUI::refreshDataByCardMEM(CardData_MEM*) {
    upPrice = kUpPrice;
    lbUpPrice->setString(std::to_string(upPrice));
    // The comparison is strict: with a price of 100, 99 gold gives red and 100 gives white. The
    // hit test below uses the same comparison.
    lbUpPrice->setColor(ownerStatus->rs_Gold < upPrice ? eng::Color3B(255, 0, 0) : eng::Color3B(255, 255, 255));
}

bool CardUpgradeUI::isTouchPlusBtnWithTouch(const eng::Touch* touch) const {
    eng::log("CardUpgradeUI::isTouchPlusBtnWithTouch 호출");
    if (!isVisible()) return false;
    if (ownerStatus->rs_Gold < upPrice) {
        eng::log("돈이 모자라서 플러스 버튼 작동 안됨");
        return false;
    }
    if (ownerStatus->activeCard_1_Arr.empty()) return false;
    // The button's position is relative to the widget, so the two are added to reach the parent's
    // space. With s_ = 1 and the widget at x = 500, the centre is 364 and the hit range 288 to
    // 440.
    const eng::Vec2 p = getPosition() + plusBtnSpr->getPosition();
    const eng::Vec2 at = touch->getLocation();
    const float reach = 76 * s_;
    return std::fabs(at.x - p.x) <= reach && std::fabs(at.y - p.y) <= reach;
}

void CardUpgradeUI::workOnPlusBtn() {
    eng::log("CardUpgradeUI::workOnPlusBtn : an upgrade gives nothing yet; the press is refused and no gold taken");
}
