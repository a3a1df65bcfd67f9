// Battle-ready screen: the compensation query to the host, its check and the reward box's claim.
#include <algorithm>

#include "engine/Actions.h"
#include "engine/Log.h"
#include "state/records/BuildVersion.h"
#include "units/screens/BattleReadyLayer.h"
#include "units/widgets/RewardBoxSprite.h"

namespace rules = compensation_rules;

// The result of callHostVoid tells only whether the activity and the method were found, and it
// goes no further than the log. No box is made here; the reply is handled by checkBugReward.
void BattleReadyLayer::askToJavaBugReward() {
    eng::log("BattleReadyLayer::askToJavaBugReward 호출");
    if (callHostVoid(host::HostMethodId::AskBugReward, "BattleReadyLayer::askBugReward")) {
        eng::log("success!! - BattleReadyLayer::askBugReward");
    } else {
        eng::log("Fail!! - BattleReadyLayer::askBugReward");
    }
}

void BattleReadyLayer::checkBugReward(const std::string& reply) { checkBugRewardIn(reply, rules::compensationList()); }

// A box appears only when every gate passes in turn: a readable id, no versus mode, an
// uncompensated build, a listed player, no box already waiting, a matching version and sound
// amounts. Past the versus gate userID is kept, even if a later gate refuses.
void BattleReadyLayer::checkBugRewardIn(const std::string& reply, std::span<const rules::Entry> list) {
    // The reply is outside input: read with bounds, and its id never written to the log.
    const std::optional<std::string> id = rules::parsePlayerId(reply);
    if (!id) {
        eng::log("BattleReadyLayer::checkBugReward : a reply of %zu bytes is no player id; refused", reply.size());
        return;
    }
    eng::log("BattleReadyLayer::checkBugReward 호출. _userID : %s", rules::maskedId(*id).c_str());
    // Leaves before userID is written, so a reply that comes in during versus changes nothing.
    if (isVS) return;
    userID = *id;
    eng::log("현재의 버그보상 버전: %d.%d.%d", compensationVer[0], compensationVer[1], compensationVer[2]);
    if (std::equal(std::begin(compensationVer), std::end(compensationVer), std::begin(kBuildVersion))) {
        eng::log("버그 보상 버전과 현재 버전이 같다. 즉 보상을 받았으므로 보상 메서드는 그냥 리턴");
        return;
    }
    eng::log("버그 보상 안받았다. 리스트를 검색하기 시작한다.");
    const rules::Entry* entry = rules::find(list, *id);
    // An unlisted player has no entry. A box still waiting blocks a second one, so a repeated
    // reply cannot stack boxes.
    if (!entry || !rewardBoxArr.empty()) return;
    const rules::Reward& r = entry->reward;
    // The entry is for one exact build: older and newer builds both get nothing.
    if (!std::equal(r.version.begin(), r.version.end(), std::begin(kBuildVersion))) {
        eng::log("리스트에 본인이 있긴 했으나, 보상받을 수 있는 버전이 아니므로 보상을 못받음.");
        return;
    }
    if (!rules::isSound(r)) {
        eng::log("BattleReadyLayer::checkBugReward : the listed reward is out of range; refused");
        return;
    }
    eng::log("버그 보상 리스트 일치 - 이름:%s ..보상 받을 버전 체크 통과", rules::maskedId(*id).c_str());
    eng::RefVector<CardData_MEM> units;
    for (const int32_t kind : r.unitKinds) {
        CardData_MEM* card = CardData_MEM::create();
        card->setValueEmpty();
        // Set after the reset, so the reset cannot overwrite it.
        card->unitKind = kind;
        units.pushBack(card);
    }
    RewardBoxSprite* box =
        RewardBoxSprite::create(this, RewardBoxType::Compensation, r.gold, r.gems, r.isDraw, r.isPremium, r.drawCount, units);
    if (!box) return;
    const float s = getScreenScale();
    rewardBoxArr.pushBack(box);
    box->setPosition(eng::Vec2(winSize.width / 2 - 400 * s, winSize.height / 2));
    box->runAction(eng::RepeatForever::create(eng::JumpBy::create(1.0f, eng::Vec2::ZERO, 40 * s, 1)));
    // Stays hidden while a card is shown; claimRewardBox ignores a hidden box.
    box->setVisible(activeCard_1_Arr.empty());
    addChild(box, kZRewardBox);
}

// True means the touch hit the visible box, even if getReward gave nothing; such a box stays and
// can be tapped again.
bool BattleReadyLayer::claimRewardBox(eng::Vec2 at) {
    RewardBoxSprite* box = rewardBoxArr.front();
    if (!box || !box->isVisible() || !box->isTouchInside(at)) return false;
    refreshActiveCard_1_Arr(false, nullptr);
    if (box->getReward()) {
        box->removeFromParent();
        rewardBoxArr.eraseObject(box);
    }
    return true;
}
