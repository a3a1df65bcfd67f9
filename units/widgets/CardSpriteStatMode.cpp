// Card widget: the stat tab's sheet, the counting labels, the paid level-up and its particle burst.
#include <array>
#include <cmath>

#include "actors/UnitSprite.h"
#include "app/AppUtils.h"
#include "app/BaseLayer.h"
#include "app/DialogWindow.h"
#include "app/Text3.h"
#include "engine/Actions.h"
#include "engine/LabelAtlas.h"
#include "engine/LabelBMFont.h"
#include "engine/Log.h"
#include "engine/ParticleSystem.h"
#include "state/screens/SaveLayer.h"
#include "units/widgets/CardSprite.h"

namespace {

// The stat tab's texts: Korean for LangType 1, English for every other value.
struct StatTexts {
    const char* heading;
    const char* tierHeading;
    const char* elementHeading;
    // In the order HP, MP, ATT, DEF, LUCK. The same index picks the price window, the level and
    // cap pair and the step in runLvUp, so all of them must keep this order.
    const char* rows[5];
    const char* costPrefix;
    const char* goldPrefix;
};
constexpr StatTexts kEnglish{"STATUS", "TIER GRADE", "PROPERTY",
                             {"[g]HP[/]", "[b]MP[/]", "[r]ATT[/]", "[v]DEF[/]", "[y]LUCK[/]"},
                             "[y]Cost : [/]", "[y]GOLD : [/]"};
constexpr StatTexts kKorean{"유닛 상태", "티어 등급", "유닛 속성",
                            {"[g]체  력[/]", "[b]정신력[/]", "[r]공격력[/]", "[v]방어력[/]", "[y] 운  [/]"},
                            "[o]비용 : [/]", "[y]소지금 : [/]"};
constexpr const char* kLevelCaption = "[g]Lv           /[/]";
constexpr const char* kGoldSuffix = " G";

const StatTexts& statTexts(const SaveLayer* owner) {
    // A missing owner also gives the English texts.
    return owner && owner->languageType == static_cast<int32_t>(LangType::Korean) ? kKorean : kEnglish;
}

// The level caption's spaces are sized for the art's font; in another font its slash would
// land on the level or past the cap. The caption moves along its row until the slash stands
// in the middle of the gap between the row's level (right-anchored) and its cap (left-anchored).
void centreSlash(DialogWindow* caption, const eng::Node* level, const eng::Node* cap) {
    for (const eng::Node* glyph : caption->getGlyphs()) {
        const auto* label = dynamic_cast<const eng::LabelBase*>(glyph);
        if (!label || label->getString() != "/") continue;
        const float width = glyph->getContentSize().width * glyph->getScaleX();
        // The middle of the slash in the widget's coordinates. With the caption at 100, the glyph
        // at 40, width 10 and anchor 0 it is 145; if level and cap stand at 150 and 170, the gap's
        // middle is 160 and the caption moves 15 to the right.
        const float slash = caption->getPositionX() + glyph->getPositionX() + (0.5f - glyph->getAnchorPoint().x) * width;
        const float gap = (level->getPositionX() + cap->getPositionX()) / 2;
        caption->setPositionX(caption->getPositionX() + gap - slash);
        // Only the first slash counts; a caption without one stays where it is.
        return;
    }
}

}  // namespace

// --- stat mode ----------------------------------------------------------------------------------------

void CardSprite::modPosParam(eng::Node* node, float factor) {
    eng::log("CardSprite::modPosParam 호출. 사이즈 배율 : %f", static_cast<double>(factor));
    if (!node) return;
    eng::Vec2 p(804 * s_, 742 * s_);
    // The factor also tells which labels these are: 1.8 is passed for the level column, which
    // needs a further shift. Any other label moved with a factor this close to 1.8 would be
    // shifted too.
    if (std::fabs(factor - 1.8f) < 0.01f) {
        p += eng::Vec2(126 * s_, -8 * s_);
        eng::log("레벨 레이블 보정!");
    }
    const eng::Vec2 was = node->getPosition();
    // Stretching y by 3.28 turns the card's row step of 43.9 into about 144, the step of the row
    // captions and price windows. A change to any of these numbers needs the others changed with
    // it.
    node->setPosition(p + eng::Vec2(was.x, 3.28f * was.y));
    node->setScale(node->getScale() * factor);
}

void CardSprite::changeStatMode() {
    // The moves below start from the current positions and scales, so a second pass would shift
    // and enlarge everything again.
    if (isStatMode) return;
    isStatMode = true;
    // The same 850 x 720 size as the unit detail's info panel, on which the sheet is laid out in
    // fractions.
    const float w = 850 * s_;
    const float h = 720 * s_;
    for (eng::Node* part : {static_cast<eng::Node*>(cardBG), static_cast<eng::Node*>(illustUnit),
                            static_cast<eng::Node*>(cardWinBG)}) {
        // Hidden, not removed: the figure remains the source of the values, the unit that runLvUp
        // levels and the place of the burst.
        if (part) part->setVisible(false);
    }
    lbName->setPosition(lbName->getPosition() + eng::Vec2(0, 0.59f * h));
    lbTier->setPosition(lbTier->getPosition() + eng::Vec2(-0.4f * w, 0.485f * h));
    for (eng::Sprite* star : starSprArr) star->setPosition(star->getPosition() + eng::Vec2(-0.18f * w, 0.4f * h));

    lbCost->setPosition(eng::Vec2(-0.3f * w, -0.45f * h));
    lbCoolSec->setPosition(eng::Vec2(0.4f * w, -0.45f * h));
    // Speed and wisdom take the places of cost and cooldown, since only one of the pairs is
    // visible.
    lbSpeed->setPosition(lbCost->getPosition());
    lbWisdom->setPosition(lbCoolSec->getPosition());
    const eng::Vec2 captionShift(-0.15f * w, -0.005f * h);
    lbCaption[0]->setPosition(lbCost->getPosition() + captionShift);
    lbCaption[1]->setPosition(lbCoolSec->getPosition() + captionShift);

    const StatTexts& texts = statTexts(ownerLayer);
    const LangType lang = ownerLayer ? toLangType(ownerLayer->languageType) : LangType::English;
    // Read after lbTier has moved; the headings, sign and badge all hang on this point.
    const eng::Vec2 u = lbTier->getPosition() + eng::Vec2(-120 * s_, 40 * s_);
    const eng::Vec2 v = u + eng::Vec2(800 * s_, 0);
    AppUtils::addDialog(this, texts.tierHeading, u, AlignLeft, 0);
    AppUtils::addDialog(this, texts.elementHeading, v, AlignRight, 0);
    AppUtils::addDialog(this, BaseLayer::getStringByEleType(lang, illustUnit->eleType), v + eng::Vec2(-60 * s_, -70 * s_),
                        AlignRight, 0);
    signFixSpr->setPosition(u + eng::Vec2(53 * s_, 100 * s_));
    eleSpr->setPosition(v + eng::Vec2(-20 * s_, -35 * s_));

    for (eng::LabelAtlas* label : lbParam) modPosParam(label, 1.3f);
    // Needs the moved lbParam[0], so the loop above must come first. The rows' captions start from
    // this point, 144 x s apart.
    const eng::Vec2 n = lbParam[0]->getPosition() + eng::Vec2(-188 * s_, -12 * s_);
    AppUtils::addDialog(this, texts.heading, n + eng::Vec2(-76 * s_, 116 * s_), AlignLeft, 0);
    if (dialGold) dialGold->setVisible(true);
    std::array<DialogWindow*, 5> levelCaptions{};
    for (int k = 0; k < 5; ++k) {
        const eng::Vec2 row = n + eng::Vec2(0, -144 * s_ * static_cast<float>(k));
        AppUtils::addDialog(this, texts.rows[k], row, AlignRight, 0);
        levelCaptions[k] = AppUtils::makeDialog(kLevelCaption, row + eng::Vec2(396 * s_, 0), AlignLeft, 0);
        if (levelCaptions[k]) addChild(levelCaptions[k], AppUtils::kDialogZ);
    }
    for (eng::LabelBMFont* label : lbLevel) modPosParam(label, 1.8f);
    // Runs only now because it reads the final places of level and cap. In the first row these are
    // x = 1093 and 1113 (x s), so the slash is centred on 1103.
    for (std::size_t k = 0; k < levelCaptions.size(); ++k) {
        if (levelCaptions[k]) centreSlash(levelCaptions[k], lbLevel[2 * k], lbLevel[2 * k + 1]);
    }
    for (DialogWindow* window : dialReqGold) {
        if (window) window->setVisible(true);
    }
}

// --- the counter ----------------------------------------------------------------------------------------

std::array<eng::LabelBase*, card_numbers::kParamCount> CardSprite::countingLabels() const {
    std::array<eng::LabelBase*, card_numbers::kParamCount> labels{};
    // The seven sheet values come first and the ten levels and caps after them, matching
    // paramTarget, where level slot i is target 7 + i. A change of order would make labels count
    // towards another stat's value.
    for (std::size_t i = 0; i < lbParam.size(); ++i) labels[i] = lbParam[i];
    for (std::size_t i = 0; i < lbLevel.size(); ++i) labels[lbParam.size() + i] = lbLevel[i];
    return labels;
}

void CardSprite::frameRefresh_ParamLabel(float) {
    const std::array<eng::LabelBase*, card_numbers::kParamCount> labels = countingLabels();
    for (std::size_t i = 0; i < labels.size(); ++i) AppUtils::refreshLbAmt(labels[i], &paramShown[i], &paramTarget[i]);
    // The flag is still false on the first tick after coming on stage, which forces a full write;
    // later ticks pass true and go through the comparison.
    writePriceWindows(windowsWritten_);
    windowsWritten_ = true;
}

// The windows take new numbers at once; the first tick on stage writes every one of them.
void CardSprite::writePriceWindows(bool onlyChanged) {
    const StatTexts& texts = statTexts(ownerLayer);
    // Without an owner the gold window shows 0.
    const int32_t gold = ownerLayer ? ownerLayer->rs_Gold : 0;
    if (!onlyChanged) {
        for (std::size_t k = 0; k < dialReqGold.size(); ++k) {
            // The shown value is set together with the text, so that later ticks compare against
            // what the window really says.
            reqGoldShown[k] = reqGoldLvUp[k];
            if (dialReqGold[k]) dialReqGold[k]->runTxt(AppUtils::countText(texts.costPrefix, reqGoldShown[k], kGoldSuffix));
        }
        goldShown = gold;
        if (dialGold) dialGold->runTxt(AppUtils::countText(texts.goldPrefix, goldShown, kGoldSuffix));
        return;
    }
    for (std::size_t k = 0; k < dialReqGold.size(); ++k) {
        AppUtils::refreshLbAmt(true, dialReqGold[k], &reqGoldShown[k], &reqGoldLvUp[k], texts.costPrefix, kGoldSuffix);
    }
    // gold is a local copy, so its address is good for this call only.
    AppUtils::refreshLbAmt(true, dialGold, &goldShown, &gold, texts.goldPrefix, kGoldSuffix);
}

// --- the level-up ---------------------------------------------------------------------------------------

void CardSprite::runLvUp(int32_t itemEffType) {
    if (!cardMEM) {
        eng::log("CardSprite::runLvUp : no card, nothing levelled or charged");
        return;
    }
    const int k = card_numbers::levelUpIndex(itemEffType);
    // A negative k means the kind is no stat that can be levelled: both branches are skipped, and
    // only the refresh, copy and save below run.
    if (k >= 0 && card_numbers::isAtLevelCap(*illustUnit, itemEffType)) {
        eng::log("CardSprite::runLvUp : kind %d is at its level cap; nothing levelled or charged", itemEffType);
    } else if (k >= 0) {
        int32_t steps[5] = {};
        // One step for the chosen stat and none for the others: k = 2 gives 0, 0, 1, 0, 0.
        steps[k] = 1;
        // Taken before refreshData, which replaces the prices with those that hold after the
        // level-up.
        const int32_t price = reqGoldLvUp[static_cast<std::size_t>(k)];
        if (illustUnit->tryLvUP(steps[0], steps[1], steps[2], steps[3], steps[4])) {
            // Charged only after tryLvUP reports success, so a refusal costs nothing.
            if (ownerLayer) ownerLayer->rs_Gold -= price;
        } else {
            eng::log("CardSprite::runLvUp : the level cap refused kind %d; nothing charged", itemEffType);
        }
    }
    // This also runs when nothing was gained. The order counts: the unit's values go to the card
    // first, and the owner saves last, when both the card and the gold are up to date.
    refreshData();
    cardMEM->copyValue(illustUnit);
    if (ownerLayer) ownerLayer->saveGameData_To_MEM();
}

void CardSprite::view_PtcEff_LvUP(eng::Node* node) {
    if (!node) return;
    eng::ParticleSystem* burst = eng::ParticleSystem::create("Effect/Particle/bprecover.plist");
    if (!burst) return;
    burst->setDuration(0.8f);
    // The spread follows the unit's width: a half width of 100 gives 120 to either side, before
    // the burst's own scale.
    burst->setPosVar(eng::Vec2(1.2f * static_cast<float>(illustUnit->halfWidth), 0));
    burst->setStartSizeVar(20);
    burst->setStartColor(eng::Color4F(0.97f, 0.93f, 0, 1));
    burst->setEndColor(eng::Color4F(0.8f, 0.21f, 0, 0.19f));
    // Half the count given by the effect file, rounded down: 81 becomes 40.
    burst->setTotalParticles(burst->getTotalParticles() / 2);
    burst->setScale(2 * s_);
    // Nothing here keeps a pointer to the burst, so it has to leave the tree by itself when it
    // ends.
    burst->setAutoRemoveOnFinish(true);
    // The burst becomes a child of this widget, so the node should be one too; otherwise its
    // position is measured from another origin.
    burst->setPosition(node->getPosition());
    addChild(burst, 21);
    // Rises by half the body height in the same 0.8 s in which the burst emits.
    burst->runAction(eng::MoveBy::create(0.8f, eng::Vec2(0, static_cast<float>(illustUnit->bodyHeight) / 2)));
}

// The record is ignored. In stat mode the hidden figure still gives the burst its position and
// size.
void CardSprite::upgradeToThis_MEMData(CardData_MEM*) { view_PtcEff_LvUP(illustUnit); }
