// The compensation box: its picture and sparkle, its touch area and the claim of its contents.
#include "units/widgets/RewardBoxSprite.h"

#include <cmath>

#include "content/enums/GameResType.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/ParticleSystem.h"
#include "state/records/BuildVersion.h"
#include "state/records/Totals.h"
#include "state/screens/SaveLayer.h"

// Shows a box of rewards and, when claimed, hands its contents to the save layer. init stores the
// amounts, makes the box's own card objects from the given units and adds the picture and sparkle.
// getReward then grants in a fixed order: the listed cards, the random draw, gold and gems, the
// version mark and the save. The box keeps no record of having been claimed, so a second call to
// getReward would grant everything again.
RewardBoxSprite* RewardBoxSprite::create(SaveLayer* owner, RewardBoxType type, int32_t gold, int32_t gems, bool isDraw,
                                         bool isPremium, int32_t drawCount,
                                         const eng::RefVector<CardData_MEM>& units) {
    if (!owner) {
        eng::log("RewardBoxSprite::create : no owner");
        return nullptr;
    }
    return eng::createAutoreleased<RewardBoxSprite>(owner, type, gold, gems, isDraw, isPremium, drawCount, units);
}

bool RewardBoxSprite::init(SaveLayer* o, RewardBoxType type, int32_t gold, int32_t gems, bool isDraw, bool isPremium,
                           int32_t drawCount, const eng::RefVector<CardData_MEM>& units) {
    owner = o;
    boxType = type;
    amt_Gold = gold;
    amt_Gem = gems;
    isRandomDraw = isDraw;
    isPremiumDraw = isPremium;
    amt_Draw = drawCount;
    boxCardArr_MEM.reserve(units.empty() ? 1 : units.size());
    for (const CardData_MEM* unit : units) {
        // The box fills new card objects through copyValue instead of keeping the caller's
        // pointers, so the list passed in is not shared with it.
        CardData_MEM* copy = CardData_MEM::create();
        copy->copyValue(unit);
        boxCardArr_MEM.pushBack(copy);
    }
    if (!eng::Sprite::init()) return false;
    winSize = eng::Director::getInstance()->getVisibleSize();
    s = winSize.width / 1920;
    wide = winSize.width >= 1280;

    eng::Sprite* picture = eng::Sprite::create(kPicture);
    picture->setScale(s);
    addChild(picture, 1);
    // Whole numbers after the cast: 1204 x 996 at a screen width of 1920, and 301 x 249 at 960,
    // where s is 0.5.
    hitW = static_cast<int32_t>(301 * 4 * s * s);
    hitH = static_cast<int32_t>(249 * 4 * s * s);
    addEffectToItem_Ptc();
    return true;
}

void RewardBoxSprite::addEffectToItem_Ptc() {
    eng::log("RewardBoxSprite::addEffectToItem_Ptc 시작");
    // A sparkle that cannot be created is skipped, and the box works without it.
    if (eng::ParticleSystem* sparkle = eng::ParticleSystem::create(kSparkle)) {
        sparkle->setScale(2 * s);
        sparkle->setPositionType(eng::ParticleSystem::PositionType::Relative);
        sparkle->setPosition(eng::Vec2(0, 40 * s));
        addChild(sparkle, 5);
    }
    eng::log("RewardBoxSprite::addEffectToItem_Ptc 끝");
}

bool RewardBoxSprite::isTouchInside(eng::Vec2 point) const {
    const eng::Vec2 p = getPosition();
    // The halving is done in float, so an odd size keeps its half: a hitW of 301 reaches 150.5 to
    // either side, edges included.
    return std::fabs(point.x - p.x) <= static_cast<float>(hitW) / 2 &&
           std::fabs(point.y - p.y) <= static_cast<float>(hitH) / 2;
}

bool RewardBoxSprite::getReward() {
    eng::log("RewardBoxSprite _ getReward 실행");
    if (boxCardArr_MEM.empty()) {
        eng::log("RewardBoxSprite _ getReward 실행 : 직접 유닛이 없다.");
    } else {
        eng::log("RewardBoxSprite _ getReward 실행 : 직접 유닛이 있다.");
        // Goes first because its failure ends the claim: returning here leaves the draw, gold,
        // gems, version mark and save untouched.
        if (!owner->addCard_WithArrCardDataMEM(boxCardArr_MEM)) {
            eng::log("RewardBoxSprite _ getReward 내 결정 유닛 더하기에서 문제발생.");
            return false;
        }
    }
    if (isRandomDraw) owner->addCard(true, isPremiumDraw, 0, amt_Draw, 0, 0);
    // With both currencies the two notices are moved apart, to -400 and 400 at a screen width of
    // 1920; a single one keeps offset 0.
    const bool both = amt_Gold >= 1 && amt_Gem >= 1;
    const int goldOffset = both ? static_cast<int>(-400 * s) : 0;
    const int gemOffset = both ? static_cast<int>(400 * s) : 0;
    if (amt_Gold > 0) {
        owner->rs_Gold = state_limits::addCapped(owner->rs_Gold, amt_Gold);
        // The notice is given the box's own amount, not the difference in the owner's total.
        owner->viewGetReward(static_cast<int32_t>(GameResType::Gold), amt_Gold, goldOffset);
    }
    if (amt_Gem > 0) {
        owner->rs_Gem = state_limits::addCapped(owner->rs_Gem, amt_Gem);
        owner->viewGetReward(static_cast<int32_t>(GameResType::Gems), amt_Gem, gemOffset);
    }
    // Reached after all grants have been made, and before the save call, so the mark and the new
    // totals are in place when saving starts.
    setToBuildVersion(owner->compensationVer);
    owner->saveGameData_To_MEM();
    return true;
}
