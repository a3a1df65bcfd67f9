// The party game's stage: the stage data, its background and music, the layout of the start
// port and the Moai (with the first play's drag demonstration), the enemies and the hints.
#include "battle/party/DogFoodLayer.h"

#include <optional>

#include "battle/party/PartyRules.h"
#include "campaign/StageSprite.h"
#include "content/roster/UnitRoster.h"
#include "engine/Actions.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Sprite.h"
#include "engine/audio/AudioEngine.h"
#include "engine/skeleton/SkeletonNode.h"

namespace {

// Given to placedKindFor as its test, which keeps the roster out of the rules. Kinds marked as
// fixed are not placed as enemies.
bool isRosterFixed(int32_t kind) {
    return rosterClassData(static_cast<UnitKind>(kind), BtType::Party, LangType::English).isFixed;
}

}  // namespace

// Builds a whole stage, with step 0 for the first and 1 after a win. The stage data must be
// renewed first, since the background, the goals, the landmarks and the enemies are all taken from
// it. isBattleEnded is cleared only when everything stands in its place.
void DogFoodLayer::refreshStage(int32_t step) {
    dogStage->refreshStageData(step);
    const int32_t stageNo = dogStage->curStage;

    // The background follows the campaign record at the stage number, round the records.
    BGType bg = BGForest1;
    BGTimeCo tint = BGTimeNone;
    // An empty list must be caught here, as its size is the divisor below.
    if (myStageArray_A_MEM.empty()) {
        eng::log("DogFoodLayer::refreshStage - 스테이지 기록이 없어 기본 배경");
    } else {
        // With 10 records, stage 23 uses record 3.
        StageData_MEM* record = myStageArray_A_MEM.at(static_cast<std::size_t>(stageNo) % myStageArray_A_MEM.size());
        // The old sprite is taken off only if it is still a child of this layer. If the new one
        // cannot be made, bg and tint keep their defaults.
        if (curStageSpr && curStageSpr->getParent() == this) removeChild(curStageSpr, true);
        curStageSpr = StageSprite::create(this, record);
        if (curStageSpr) {
            addChild(curStageSpr, kZStage);
            bg = curStageSpr->bgType;
            tint = curStageSpr->bgTimeCo;
        } else {
            eng::log("DogFoodLayer::refreshStage - 스테이지 %d 를 만들지 못해 기본 배경", stageNo);
        }
    }
    drawBG(bg, tint);
    if (isBGMOn && getAudioEngine()) getAudioEngine()->stopBackgroundMusic();
    refreshBGM();
    isVSMode = false;
    settingStageSprite(true, true);

    // Every panel gets the new goal, so deliveries made by the players who did not win are dropped
    // too.
    for (DogScore* panel : dogScoreArr) panel->resetScore(dogStage->amtGoal);

    const bool tutorial = party_rules::isTutorialLayout(stageNo, bestRecord_Party, amtPlayer);
    placeLandmarks(tutorial);
    placeEnemies(tutorial);

    isBattleEnded = false;
    // The turn passed while the won stage showed; its banner comes with the player's item.
    if (step > 0) showTurnBanner();
    addItemByCurTurn();
}

// Outside the tutorial the port lies at 10 to 30% of the width and the Moai at 60 to 90%, so at
// least 30% of the width is between them. A draw of 0.5 puts the port at 20% of the width and half
// the height.
void DogFoodLayer::placeLandmarks(bool tutorial) {
    const float w = winSize.width;
    const float h = winSize.height;
    eng::Random& random = eng::Random::instance();
    if (tutorial) {
        portUnit->setPosition(0.25f * w, 0.35f * h);
        moaiUnit->setPosition(0.75f * w, 0.35f * h);
        // The demonstration reads both positions, so it comes after they are set.
        showDragDemo();
    } else {
        const float px = w * (0.1f + 0.2f * random.random01());
        const float py = h * (0.3f + 0.4f * random.random01());
        portUnit->setPosition(px, py);
        const float mx = w * (0.6f + 0.3f * random.random01());
        const float my = h * (0.2f + 0.2f * random.random01());
        moaiUnit->setPosition(mx, my);
    }
}

// An arrow that grows from the port to the Moai and a hand that moves along it, then the hint.
void DogFoodLayer::showDragDemo() {
    const float s = getScreenScale();
    const eng::Vec2 port = portUnit->getPosition();
    const eng::Vec2 moai = moaiUnit->getPosition();
    eng::Sprite* arrow = eng::Sprite::create("ObbImg/UI/ui_drag.png");
    arrow->setFlippedX(true);
    arrow->setScale(0.1f * s);
    arrow->setOpacity(0);
    // Anchored at its left edge, the arrow grows away from the port and not to both sides.
    arrow->setAnchorPoint(eng::Vec2(0, 0.5f));
    arrow->setPosition(port);
    addChild(arrow, kZStageWords);
    // The width is a divisor below, so an image without one counts as 1.
    const float width = arrow->getContentSize().width > 0 ? arrow->getContentSize().width : 1.0f;
    // The final scale is the gap over the image's width: a gap of 960 and a width of 320 give 3.
    // The arrow needs no turning because the tutorial puts both landmarks at the same height.
    arrow->runAction(eng::Sequence::create(eng::DelayTime::create(1.0f), eng::FadeTo::create(0.5f, 200),
                                           eng::ScaleTo::create(3.0f, (moai.x - port.x) / width, 0.1f * s),
                                           eng::FadeTo::create(1.5f, 0), eng::RemoveSelf::create(), nullptr));

    eng::SkeletonNode* hand =
        eng::SkeletonNode::create("ObbImg2/UISpn/uisp_05_iconmove.json", "ObbImg2/UISpn/uisp_05_iconmove.atlas", s);
    hand->setAnimation(0, "wait", false);
    hand->setOpacity(0);
    hand->setPosition(port);
    addChild(hand, kZDemoHand);
    hand->runAction(eng::Sequence::create(eng::DelayTime::create(1.0f), eng::FadeTo::create(0.5f, 200),
                                          eng::MoveTo::create(3.0f, moai), eng::FadeTo::create(1.5f, 0),
                                          eng::RemoveSelf::create(), nullptr));

    viewDialEff(false, true,
                textOf("Move the meat to Moai slowly, do not go near monsters",
                       "몬스터를 피해 천천히 고기를 목적지로 옮겨주세요"),
                static_cast<int>(60 * s), 13, eng::Vec2(winSize.width / 2, 0.65f * winSize.height), 1.0f, 3.0f);
}

// The kinds are walked once per stage, not per enemy, so a crowded stage costs one unit each.
void DogFoodLayer::placeEnemies(bool tutorial) {
    for (UnitSprite* enemy : enemyUnitArray) {
        if (enemy->getParent() == this) removeChild(enemy, true);
    }
    enemyUnitArray.clear();

    const party_rules::StageData stage{dogStage->kind_A, dogStage->kind_B, dogStage->amtEnemy, dogStage->amtGoal};
    const std::optional<int32_t> placed[2] = {party_rules::placedKindFor(party_rules::stageKindOf(stage, 0), isRosterFixed),
                                              party_rules::placedKindFor(party_rules::stageKindOf(stage, 1), isRosterFixed)};
    // Lowest height and spread, in percent. The tutorial keeps enemies at 60 to 70% of the height,
    // well above the landmarks at 35%, so the straight drag between them is clear; other stages
    // use 30 to 70%.
    const float m = tutorial ? 60.0f : 30.0f;
    const float o = tutorial ? 10.0f : 40.0f;
    eng::Random& random = eng::Random::instance();
    enemyUnitArray.reserve(static_cast<std::size_t>(dogStage->amtEnemy));
    for (int32_t i = 0; i < dogStage->amtEnemy; ++i) {
        const std::optional<int32_t>& kind = placed[i % 2];
        // No kind passed the test, so this enemy is left out and the stage has fewer than
        // amtEnemy.
        if (!kind) {
            eng::log("DogFoodLayer::placeEnemies - 스테이지 %d 에 놓을 종류가 없음", dogStage->curStage);
            continue;
        }
        UnitSprite* enemy = UnitSprite::create(false, nullptr, 1, LangType::English, BtType::Party, this, 0,
                                               static_cast<UnitKind>(*kind), 0, 0, false, false, false);
        if (!enemy) continue;
        enemyUnitArray.pushBack(enemy);
        const float x = winSize.width * (30.0f + 40.0f * random.random01()) / 100.0f;
        const float y = winSize.height * (m + o * random.random01()) / 100.0f;
        enemy->setPosition(x, y);
        // Taken after setPosition, so that it holds the drawn place.
        enemy->pos_Walk = enemy->getPosition();
        addChild(enemy, depthAt(y));
    }
}

// Both hints are placed from the port and the Moai, so the stage must be laid out before this is
// called. Unlike isTutorialLayout it checks just the record, not the stage or the number of
// players.
void DogFoodLayer::showTutorial() {
    if (bestRecord_Party > 1) return;
    const float s = getScreenScale();
    viewDialEff(true, true, textOf("Drawable Area!", "드래그 가능 영역!"), static_cast<int>(40 * s), 11,
                portUnit->getPosition() + eng::Vec2(200 * s, 100 * s), 0.2f, 2.0f);
    viewDialEff(false, true, textOf("Drag the meat Here!", "고기를 여기로 옮겨주세요!"), static_cast<int>(40 * s), 11,
                moaiUnit->getPosition() + eng::Vec2(0, 300 * s), 3.0f, 2.0f);
}
