// The duel's status widget of the commanded unit.
#include "battle/duel/DuelUnStUI.h"

#include <string>

#include "actors/UnitSprite.h"
#include "app/DialogWindow.h"
#include "battle/duel/DuelRules.h"
#include "engine/Director.h"

namespace {

constexpr DialType kDialPreset = 2;
constexpr float kMPOffset = 150.0f;

}  // namespace

DuelUnStUI* DuelUnStUI::create() {
    return eng::createWith<DuelUnStUI>([](DuelUnStUI& w) { return w.init(); });
}

bool DuelUnStUI::init() {
    if (!eng::Node::init()) return false;
    // Set before addUI, which places the MP dial with it: a view 1280 wide gives 0.667 and an
    // offset of 100.
    screenScale_ = eng::Director::getInstance()->getVisibleSize().width / 1920.0f;
    addUI();
    // Both dials are required, because refreshData uses them without a check.
    return dialMulAtt && dialMP;
}

DialogWindow* DuelUnStUI::makeDial() {
    DialogWindow* dial = DialogWindow::create();
    if (!dial) return nullptr;
    dial->setEnv(kDialPreset);
    dial->setAlignment(AlignCentre);
    // Placeholder text until the first refreshData; addUI replaces it with "x1.0" on the
    // multiplier dial.
    dial->runTxt("0");
    addChild(dial, 1);
    return dial;
}

void DuelUnStUI::addUI() {
    dialMulAtt = makeDial();
    if (dialMulAtt) dialMulAtt->runTxt("x1.0");
    dialMP = makeDial();
    if (dialMP) dialMP->setPosition(kMPOffset * screenScale_, 0);
}

void DuelUnStUI::refreshData(const UnitSprite* unit) {
    // Keeps the previous values on show, as after the commanded unit's death.
    if (!unit) return;
    dialMulAtt->runTxt(duel_screen_rules::mulAttText(unit->curMulAtt));
    dialMP->runTxt(std::to_string(unit->curMP));
}
