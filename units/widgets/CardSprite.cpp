// Card widget: creation, the card-mode layout, the values read from the display unit and the fades.
#include "units/widgets/CardSprite.h"

#include "actors/UnitSprite.h"
#include "app/AppUtils.h"
#include "app/DialogWindow.h"
#include "app/ScreenMetrics.h"
#include "content/roster/ElementBadge.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/LabelAtlas.h"
#include "engine/LabelBMFont.h"
#include "engine/Log.h"
#include "engine/skeleton/SkeletonNode.h"
#include "state/screens/SaveLayer.h"

namespace {

constexpr int kStarCount = 6;
// Negative, so rows run downwards: row 5 lies 219.5 x s below row 0.
constexpr float kRowStep = -43.9f;  // x s
constexpr float kColumnGap = 20;    // x s

}  // namespace

CardSprite* CardSprite::create(SaveLayer* owner, CardData_MEM* card, BtType btType) {
    // A null card is logged as kind 0.
    eng::log("CardSprite::create 에서 넘겨받은 정보 : kind %d, btType %d", card ? card->unitKind : 0,
             static_cast<int32_t>(btType));
    return eng::createAutoreleased<CardSprite>(owner, card, btType);
}

// The order matters. The figure comes first because the values, sign and badge are read from it;
// refreshData comes before addUI because the labels are made from the targets; s_ and pos_Base
// must be set before the parts they place. Only a failed sprite set-up or a missing figure makes
// this return false.
bool CardSprite::init(SaveLayer* owner, CardData_MEM* card, BtType type) {
    if (!eng::Sprite::init()) return false;
    ownerLayer = owner;
    cardMEM = card;
    btType = type;
    starSprArr.reserve(kStarCount);
    s_ = ScreenMetrics::fromVisibleSize(eng::Director::getInstance()->getVisibleSize()).scale;
    if (!setIllustImg()) return false;
    refreshData();
    addStatWindows();
    // Nothing counts at creation.
    paramShown = paramTarget;
    // Zero is only a placeholder here: the first tick on stage overwrites the shown prices and
    // gold without comparing them.
    reqGoldShown = {};
    goldShown = 0;
    pos_Base = eng::Vec2(0, -24 * s_);
    addBG();
    addUI();
    addSignFix(illustUnit->isFixed);
    addElementalImg(illustUnit->eleType);
    return true;
}

// Makes the display unit that the rest of the widget reads its values from. Its bars are hidden,
// since the card shows the numbers itself, and its skeleton loops the waiting animation. Without
// an owner the unit is made in English.
bool CardSprite::setIllustImg() {
    const LangType lang = ownerLayer ? toLangType(ownerLayer->languageType) : LangType::English;
    UnitSprite* unit =
        UnitSprite::create(false, cardMEM, 0, lang, BtType::Lane, nullptr, 0, UnitKind::Farmer, 0, 0, true, false, false);
    if (!unit) return false;
    illustUnit = unit;
    // Multiplies the scale the unit already has, so its own sizing is kept.
    unit->setScale(unit->getScale() * 1.3f);
    for (eng::Sprite* bar : {unit->hpBar_Base, unit->hpBar_Fill, unit->hpBar_Trail}) {
        if (bar) bar->setVisible(false);
    }
    unit->attachSpineData();
    if (unit->skell_Node) unit->skell_Node->setAnimation(0, "wait", true);
    unit->setPosition(eng::Vec2::ZERO);
    unit->curActState = UnitActState::Ready;
    unit->curMotion = UnitMotion::Wait;
    // Depth 1 puts the figure in front of the card art (0) and behind the stat window (2).
    addChild(unit, 1);
    return true;
}

// Changes the targets only. The counting labels still show paramShown until
// frameRefresh_ParamLabel brings them to the new values, so call this after each change of the
// unit's stats.
void CardSprite::refreshData() {
    const UnitSprite& u = *illustUnit;
    paramTarget = card_numbers::paramsOf(u);
    unitCost = u.cost_BP;
    unitCoolSec = u.sec_CoolTime;
    // The cast drops the fraction: a speed of 1.9 is shown as 1.
    unitSpeed = static_cast<int32_t>(u.spd_Walk);
    unitWisdom = u.wisdom;
    reqGoldLvUp = card_numbers::levelUpPricesOf(u, u.unitTier);
}

// Scales the picture but not its position: callers pass positions already multiplied by s_.
eng::Sprite* CardSprite::addPicture(const std::string& file, eng::Vec2 anchor, eng::Vec2 position, int z) {
    eng::Sprite* picture = eng::Sprite::create(file);
    picture->setAnchorPoint(anchor);
    picture->setScale(s_);
    picture->setPosition(position);
    addChild(picture, z);
    return picture;
}

void CardSprite::addBG() {
    // The card art loads as 16-bit pictures.
    eng::Director::getInstance()->setDefaultPixelFormat(eng::PixelFormat::RGBA4444);
    cardBG = addPicture("Card/card_bg.png", eng::Vec2(0.5f, 0.5f), eng::Vec2(0, -48 * s_), 0);
    // Anchored at its top edge, so the window hangs down from y = -76 x s (-24 of pos_Base and -52
    // more).
    cardWinBG = addPicture("Card/card_win_bg.png", eng::Vec2(0.5f, 1), pos_Base + eng::Vec2(0, -52 * s_), 2);
}

void CardSprite::addUI() {
    const eng::Vec2 b = pos_Base;
    lbName = AppUtils::getLbBMF(illustUnit->str_Name, 0, eng::Vec2(0.5f, 0), 220);
    lbName->setScale(0.65f * s_);
    lbName->setPosition(b + eng::Vec2(0, -112 * s_));
    addChild(lbName, 5);

    const int32_t tier = static_cast<int32_t>(illustUnit->unitTier);
    for (int i = 0; i < kStarCount; ++i) {
        const char* file = card_numbers::isStarFull(i, tier) ? "UI/Stage/progstar-f.png" : "UI/Stage/progstar-e.png";
        // Stars stand 24 x s apart, from x = -195 for the first to -75 for the sixth. Depth falls
        // from 10 to 5, so where two overlap the left one is in front.
        starSprArr.pushBack(addPicture(file, eng::Vec2(0.5f, 0.5f),
                                       b + eng::Vec2(-195 * s_ + 24 * s_ * static_cast<float>(i), -138 * s_), 10 - i));
    }
    const card_numbers::TierWord word = card_numbers::tierWordOf(tier);
    lbTier = AppUtils::getLbBMF(word.text, word.colour, eng::Vec2(0.5f, 0), 200);
    lbTier->setScale(0.6f * s_);
    lbTier->setPosition(b + eng::Vec2(56 * s_, -160 * s_));
    addChild(lbTier, 5);

    addStatSheet();
    addLevelColumn();
}

void CardSprite::addStatSheet() {
    // The sheet's origin, (-57, -241) x s from the widget. Later rows are counted down from here.
    const eng::Vec2 d = pos_Base + eng::Vec2(-57 * s_, -217 * s_);
    const float dy = kRowStep * s_;
    const float g = kColumnGap * s_;
    auto value = [&](int32_t number, CoType colour, eng::Vec2 anchor, eng::Vec2 position) {
        eng::LabelAtlas* label = AppUtils::getLbATL(number, colour, anchor, 180);
        label->setScale(0.8f * s_);
        label->setPosition(position);
        addChild(label, 5);
        return label;
    };
    const eng::Vec2 right(1, 0), left(0, 0), middle(0.5f, 0);
    // The first two rows hold a pair each: the left value ends at the origin's x and the right one
    // starts 20 x s further, so both can gain digits without meeting.
    lbParam[0] = value(paramTarget[0], 0, right, d);
    lbParam[1] = value(paramTarget[1], 1, left, d + eng::Vec2(g, 0));
    lbParam[2] = value(paramTarget[2], 0, right, d + eng::Vec2(0, dy));
    lbParam[3] = value(paramTarget[3], 1, left, d + eng::Vec2(g, dy));
    // Rows 2 to 4 hold one value each, so the index is row + 2: row 2 shows target 4 and row 4
    // shows target 6.
    for (int row = 2; row <= 4; ++row) {
        lbParam[static_cast<std::size_t>(row + 2)] =
            value(paramTarget[static_cast<std::size_t>(row + 2)], 0, middle, d + eng::Vec2(0, dy * static_cast<float>(row)));
    }
    // Both pairs of the last row share the same two places, 200 x s apart. All four labels are
    // made in every mode, because changeStatMode moves each of them; visibility alone picks the
    // pair.
    const eng::Vec2 first = d + eng::Vec2(0, 5 * dy);
    const eng::Vec2 second = d + eng::Vec2(10 * g, 5 * dy);
    lbCost = value(unitCost, 0, middle, first);
    lbCoolSec = value(unitCoolSec, 0, middle, second);
    lbSpeed = value(unitSpeed, 0, middle, first);
    lbWisdom = value(unitWisdom, 0, middle, second);
    // A lane card shows the BP cost and the summon cooldown, any other mode speed and wisdom.
    const bool lane = btType == BtType::Lane;
    for (eng::LabelAtlas* shown : {lbCost, lbCoolSec}) shown->setVisible(lane);
    for (eng::LabelAtlas* shown : {lbSpeed, lbWisdom}) shown->setVisible(!lane);
    const char* captions[2] = {lane ? "Cost" : "Spd", lane ? "cTime" : "Wis"};
    const CoType colours[2] = {5, 4};
    const eng::Vec2 places[2] = {d + eng::Vec2(-8 * g, 5.1f * dy), d + eng::Vec2(3 * g, 5.1f * dy)};
    for (std::size_t i = 0; i < 2; ++i) {
        lbCaption[i] = AppUtils::getLbBMF(captions[i], colours[i], left, 180);
        lbCaption[i]->setScale(0.52f * s_);
        lbCaption[i]->setPosition(places[i]);
        addChild(lbCaption[i], 5);
    }
}

// Adds the five rows of level and cap, which are targets 7 to 16. Even slots of lbLevel hold
// levels and odd slots caps: k = 2 with cap = 1 is slot 5 and target 12.
void CardSprite::addLevelColumn() {
    const eng::Vec2 l = pos_Base + eng::Vec2(-57 * s_ + 220 * s_, -217 * s_);
    const float dy = kRowStep * s_;
    for (int k = 0; k < 5; ++k) {
        for (int cap = 0; cap < 2; ++cap) {
            const std::size_t i = static_cast<std::size_t>(2 * k + cap);
            // The level is right-anchored and the cap left-anchored 20 x s further on. centreSlash
            // relies on these anchors to find the gap between them.
            eng::LabelBMFont* label =
                AppUtils::getLbBMF(paramTarget[7 + i], 3, cap ? eng::Vec2(0, 0) : eng::Vec2(1, 0), 180);
            label->setScale(0.52f * s_);
            label->setPosition(l + eng::Vec2(cap ? kColumnGap * s_ : 0, dy * static_cast<float>(k)));
            addChild(label, 4);
            lbLevel[i] = label;
        }
    }
}

// Makes the price and gold windows already at their stat mode places, but hidden until
// changeStatMode shows them. Their blank text is replaced by the first tick on stage. A window
// that could not be made stays null, and its users test for that.
void CardSprite::addStatWindows() {
    const eng::Vec2 c(1320 * s_, 4 * s_);
    for (std::size_t k = 0; k < dialReqGold.size(); ++k) {
        dialReqGold[k] = AppUtils::makeDialog(" ", c + eng::Vec2(0, -144 * s_ * static_cast<float>(k)), AlignRight, 0);
    }
    dialGold = AppUtils::makeDialog(" ", c + eng::Vec2(0, 60 * s_), AlignRight, 0);
    for (DialogWindow* window : dialReqGold) {
        if (!window) continue;
        window->setVisible(false);
        addChild(window, AppUtils::kDialogZ);
    }
    if (dialGold) {
        dialGold->setVisible(false);
        addChild(dialGold, AppUtils::kDialogZ);
    }
}

void CardSprite::addSignFix(bool isFixed) {
    signFixSpr = addPicture(isFixed ? "ObbImg/SumIcon/Fhd/sign_fixyes.png" : "ObbImg/SumIcon/Fhd/sign_fixno.png",
                            eng::Vec2(0.5f, 0.5f), eng::Vec2(-168 * s_, -110 * s_), 3);
    signFixSpr->setOpacity(160);
    // Hidden rather than left out, since changeStatMode moves the sign without a test.
    if (btType == BtType::Duel) signFixSpr->setVisible(false);
}

void CardSprite::addElementalImg(EleType element) {
    eleSpr = addPicture(elementBadgePicture(element), eng::Vec2(0.5f, 0.5f), eng::Vec2(190 * s_, -160 * s_), 3);
}

// --- on stage -------------------------------------------------------------------------------------------

// The game's random source is seeded once, so coming on stage does not reseed it.
void CardSprite::onEnter() {
    eng::Sprite::onEnter();
    // Makes the next tick write all price windows in full, also when the widget comes back on
    // stage after leaving it.
    windowsWritten_ = false;
    schedule(&CardSprite::frameRefresh_ParamLabel, kCounterInterval);
    illustUnit->run_Saying();
}

void CardSprite::onExit() {
    unschedule(&CardSprite::frameRefresh_ParamLabel);
    eng::Sprite::onExit();
}

// --- opacity --------------------------------------------------------------------------------------------

void CardSprite::changeOpacityTo(uint8_t opacity) {
    // The figure's own appearance would bring it to full opacity a second after its creation:
    // it is over at once, so the widget alone decides how the figure shows.
    illustUnit->fadeToFull(0);
    // The skeleton and shadow are set one by one because the loop over the children skips the
    // figure.
    if (illustUnit->skell_Node) illustUnit->skell_Node->setOpacity(opacity);
    if (illustUnit->shadowSpr) {
        // A fade still running on the shadow would overwrite the opacity set on the next line.
        illustUnit->shadowSpr->stopAllActions();
        illustUnit->shadowSpr->setOpacity(opacity);
    }
    for (eng::Node* child : getChildren()) {
        if (child != illustUnit) child->setOpacity(opacity);
    }
}

void CardSprite::fadeIn() {
    eng::log("CardSprite::fadeIn 호출");
    changeOpacityTo(0);
    // The figure fades in through its own method, the other children through an action of the same
    // length. Parts added to the widget after this call take no part in the fade.
    illustUnit->fadeToFull(kFadeSeconds);
    for (eng::Node* child : getChildren()) {
        if (child != illustUnit) child->runAction(eng::FadeIn::create(kFadeSeconds));
    }
}

void CardSprite::fadeOut() {
    changeOpacityTo(255);
    // The figure's two parts get their own actions, as the child loop passes over it. The widget
    // is not removed at the end; it stays in the tree, transparent.
    for (eng::Node* part : {static_cast<eng::Node*>(illustUnit->skell_Node), static_cast<eng::Node*>(illustUnit->shadowSpr)}) {
        if (part) part->runAction(eng::FadeOut::create(kFadeSeconds));
    }
    for (eng::Node* child : getChildren()) {
        if (child != illustUnit) child->runAction(eng::FadeOut::create(kFadeSeconds));
    }
}
