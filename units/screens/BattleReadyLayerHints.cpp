// Battle-ready screen: the two drag hints, the first-stage tutorial, the versus captions and
// the infinite record panel.
#include <cstdio>

#include "actors/summon/SummonIconSprite.h"
#include "app/DialogWindow.h"
#include "app/SpineButton.h"
#include "app/Text3.h"
#include "campaign/StageSprite.h"
#include "engine/Actions.h"
#include "engine/LabelAtlas.h"
#include "engine/Sprite.h"
#include "state/records/StageData_MEM.h"
#include "units/rules/BattleReadyRules.h"
#include "units/rules/FormationRules.h"
#include "units/screens/BattleReadyLayer.h"

namespace {

// Each text holds Korean, Japanese and English in this order, and in() picks one by language. The
// bracketed marks are part of the string handed to the dialog window.
constexpr Text3 kRelease{"[v]해제[/]", "[v]解除[/]", "[v]REALEASE[/]"};
constexpr Text3 kFull{"[r]가득 참[/]", "[r]フル[/]", "[r]FULL[/]"};
constexpr Text3 kSelect{"[k]선택[/]", "[k]選択[/]", "[k]SELECT[/]"};
constexpr Text3 kMountHint{"유닛을 드래그하여 장착하세요.", "ユニットをドラッグして装着してください。",
                           "Mount by dragging the unit."};
constexpr Text3 kStartHint{"전투를 시작합니다!", "戦闘を開始します！", "Start the battle!"};
// The order must match the buttons array in addVersusCaptions, which uses one index for both.
constexpr Text3 kCaptions[] = {
    {"무한 전투 기록", "無限の記録", "Infinite Record"},
    {"베스트 스코어", "Best Record", "Best Record"},
    {"업적", "業績", "Achievements"},
    {"대전", "対戦", "VS Battle"},
};

}  // namespace

// --- the drag hints -------------------------------------------------------------------------------------

void BattleReadyLayer::addDragHints() {
    const float s = getScreenScale();
    // Going through the members' addresses lets one loop build both windows. A window that can't
    // be made leaves its member null, which refreshDialUI tests for.
    for (DialogWindow** hint : {&releaseDial, &selectDial}) {
        DialogWindow* window = DialogWindow::create();
        if (!window) continue;
        window->setEnv(23);
        window->setAlignment(AlignCentre);
        window->setTextOrigin(eng::Vec2(0, 240 * s));
        window->setVisible(false);
        // A jump with no sideways or upward offset ends where it began, so the hint bobs by 20 * s
        // once a second without drifting away.
        window->runAction(eng::RepeatForever::create(eng::JumpBy::create(1.0f, eng::Vec2::ZERO, 20 * s, 1)));
        addChild(window, kZDragHint);
        *hint = window;
    }
}

void BattleReadyLayer::refreshDialUI() {
    const LangType lang = getLanguageType();
    if (releaseDial) releaseDial->runTxt(kRelease.in(lang));
    // Seven formed cards count as full, and the hint over the column then says so instead of
    // offering the selection.
    const bool full = sel_SumIcon_Arr.size() > 6;
    if (selectDial) selectDial->runTxt((full ? kFull : kSelect).in(lang));
}

// --- the first-stage tutorial -----------------------------------------------------------------------------

void BattleReadyLayer::refreshTutorial() {
    MenuLayer::refreshTutorial();
    DialogWindow* balloon = getTutorialPointer();
    if (!balloon) return;
    const StageData_MEM* stage = curStageSpr ? curStageSpr->stageData : nullptr;
    // Region 0, stage 1 is looked up for its prog, which the rule weighs together with the current
    // stage. If either record is absent, the balloon is hidden.
    const StageData_MEM* next = findStageRecord(myStageArray_A_MEM, 0, 1);
    if (!stage || !next ||
        !battle_ready_rules::runsFirstStageTutorial(stage->region, stage->stageNo, next->prog, isVS)) {
        balloon->setVisible(false);
        return;
    }
    const float s = getScreenScale();
    const LangType lang = getLanguageType();
    balloon->setVisible(true);
    // The balloon is reused from call to call: without this, hands would pile up on it, and the
    // start hint would still show one.
    balloon->removeChildByTag(kTutorialHandTag, true);
    const SummonIconSprite* unformed = nullptr;
    // With a full formation the search is skipped, so the start hint appears even if the page
    // holds unformed cards.
    if (sel_SumIcon_Arr.size() < static_cast<std::size_t>(formation_rules::kMaxFormed)) {
        // The first unformed card of the current page is enough. A page whose cards are all formed
        // leads to the start hint, whatever other pages hold.
        for (SummonIconSprite* icon : curPage_SumIcon_Arr) {
            if (!icon->cardMEM->is_Formed) {
                unformed = icon;
                break;
            }
        }
    }
    if (unformed) {
        balloon->runTxt(kMountHint.in(lang));
        // The place is read once and does not follow the icon, so a moved icon or a turned page
        // needs another call.
        balloon->setPosition(unformed->getPosition() + eng::Vec2(0, 120 * s));
        eng::Sprite* hand = eng::Sprite::create("ObbImg/UI/ui_drag.png");
        hand->setScale(s);
        hand->setOpacity(150);
        // Anchored at the middle of its right edge and placed relative to the balloon, its parent,
        // which is why it moves along. The negative order draws it behind.
        hand->setAnchorPoint(eng::Vec2(1, 0.5f));
        hand->setPosition(60 * s, -40 * s);
        balloon->addChild(hand, -1, kTutorialHandTag);
        return;
    }
    balloon->runTxt(kStartHint.in(lang));
    if (startBtn) balloon->setPosition(startBtn->getPosition() + eng::Vec2(0, 120 * s));
}

// --- versus captions ----------------------------------------------------------------------------------------

void BattleReadyLayer::addVersusCaptions() {
    const float d = static_cast<float>(static_cast<int>(300 * getScreenScale()));
    const LangType lang = getLanguageType();
    const bool campaign = curBtType == static_cast<int32_t>(BtType::Lane);
    const bool party = curBtType == static_cast<int32_t>(BtType::Party);
    // From the column's top down, in the order of kCaptions.
    SpineButton* const buttons[] = {recordBtn, rankBtn, achieveBtn, vsBtn};
    const std::size_t count = campaign ? 4 : 3;
    // A lane screen captions all four buttons, a duel leaves out the VS button, and a party screen
    // runs over 1 and 2 only, matching the two buttons that addBattleButtons leaves visible there.
    for (std::size_t i = party ? 1 : 0; i < count; ++i) {
        if (!buttons[i]) continue;
        DialogWindow* caption = DialogWindow::create();
        if (!caption) continue;
        caption->setEnv(15);
        // With d at 300 the caption lies 240 right of the button and 45 below it. It is a child of
        // the screen, so moving the button later would leave it behind.
        caption->setPosition(buttons[i]->getPosition() + eng::Vec2(0.8f * d, -0.15f * d));
        addChild(caption, kZIcon);
        caption->runTxt(kCaptions[i].in(lang));
    }
}

// --- the infinite record panel ------------------------------------------------------------------------------

void BattleReadyLayer::addRecordRow(int32_t seconds, eng::Vec2 at, const eng::Color3B (&colours)[3]) {
    const float s = getScreenScale();
    // The distance between the three numbers, cut to a whole number: 110 at scale 1, so they stand
    // at 0, 110 and 220.
    const float c = static_cast<float>(static_cast<int>(110 * s));
    const battle_ready_rules::RecordClock clock = battle_ready_rules::recordClockOf(seconds);
    const int32_t values[3] = {clock.hours, clock.minutes, clock.seconds};
    const uint8_t opacities[3] = {200, 210, 220};
    for (int i = 0; i < 3; ++i) {
        char text[16];
        // Hours go unpadded, minutes and seconds with two digits: a clock of 1, 2 and 5 gives "1",
        // "02" and "05". Sixteen characters hold any int32_t with its sign.
        std::snprintf(text, sizeof text, i == 0 ? "%d" : "%02d", values[i]);
        // The atlas finds a glyph by its distance from '0' in cells of 28 by 36, so the text
        // should be digits alone.
        eng::LabelAtlas* label = eng::LabelAtlas::create(text, "UI/ImgFont/num_nor_wh-ipadhd.png", 28, 36, '0');
        label->setColor(colours[i]);
        label->setOpacity(opacities[i]);
        // Anchored at the right, so a longer hour count grows to the left and keeps clear of the
        // minutes.
        label->setAnchorPoint(eng::Vec2(1, 0));
        label->setScale(s);
        label->setPosition(at + eng::Vec2(c * static_cast<float>(i), 0));
        addChild(label, kZLabel);
    }
}

void BattleReadyLayer::addInfiniteRecord() {
    const float s = getScreenScale();
    // The panel, both rows and the badge are all placed from p. They are siblings on the screen,
    // so each takes the scale s itself instead of inheriting it from the panel.
    const eng::Vec2 p(winSize.width / 2 - 144 * s, winSize.height - 160 * s);
    infiniteRecordBG = eng::Sprite::create("ObbImg/UI/infbgwin.png");
    infiniteRecordBG->setPosition(p);
    infiniteRecordBG->setScale(s);
    addChild(infiniteRecordBG, kZPageBG);
    const eng::Vec2 q = p + eng::Vec2(-10 * s, 28 * s);
    const eng::Color3B best[3] = {{255, 180, 0}, {255, 210, 0}, {255, 242, 103}};
    const eng::Color3B last[3] = {{204, 204, 204}, {240, 240, 240}, {255, 255, 255}};
    addRecordRow(bestRecord_Infinite, q, best);
    // The last run's row stands 116 * s below the best one and 72 * s to its right.
    addRecordRow(lastRecord_Infinite, q + eng::Vec2(72 * s, -116 * s), last);
    // Without a new record newRecordBadge stays null.
    if (!battle_ready_rules::showsNewRecord(bestRecord_Infinite, lastRecord_Infinite)) return;
    newRecordBadge = eng::Sprite::create("ObbImg/UI/infnew.png");
    newRecordBadge->setPosition(p + eng::Vec2(-426 * s, 54 * s));
    newRecordBadge->setScale(s);
    addChild(newRecordBadge, kZIcon);
    // Swells to 1.2 times its size in 0.4 s and shrinks back in 0.6 s. Both targets are absolute
    // scales, so they must carry s, and the size does not creep over the rounds.
    newRecordBadge->runAction(eng::RepeatForever::create(
        eng::Sequence::create(eng::ScaleTo::create(0.4f, 1.2f * s), eng::ScaleTo::create(0.6f, s), nullptr)));
}
