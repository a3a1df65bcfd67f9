// Battle-ready screen: versus match making with its checks, the start of a versus battle, the
// dummy start and the cancel, and the host's versus entry points.
#include <cstdio>

#include "actors/field/FieldVersus.h"
#include "actors/summon/SummonIconSprite.h"
#include "app/CurrentScreen.h"
#include "app/SceneRegistry.h"
#include "app/SpineButton.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/TransitionFade.h"
#include "engine/skeleton/SkeletonNode.h"
#include "host/ActivityQuery.h"
#include "host/HostBridge.h"
#include "host/NativeEntryPoints.h"
#include "state/records/BuildVersion.h"
#include "units/rules/VersusRules.h"
#include "units/screens/BattleReadyLayer.h"
#include "units/screens/BattleScene.h"

namespace {

// The VS button is active when shown at full opacity (a formation exists).
bool isActive(const SpineButton* button) {
    return button && button->isVisible() && button->getSkeleton() && button->getSkeleton()->getOpacity() == 255;
}

// The store's version; nothing when the host lacks the method.
std::optional<std::string> versionOnStore() {
    host::HostBridge& bridge = host::HostBridge::instance();
    const host::HostObject activity = bridge.activityObject();
    host::MethodInfo info;
    if (!activity || !bridge.findMethod(info, host::HostMethodId::GetVersionOnStore, "BattleReadyLayer::getVersionOnStore")) {
        return std::nullopt;
    }
    return bridge.callStringMethod(activity, info);
}

}  // namespace

void BattleReadyLayer::showMatchMaker() {
    eng::log("BattleReadyLayer::showMatchMaker 시작");
    if (!isAbleToWorkState() || !isActive(vsBtn)) return;
    isVSMatched = 0;
    viewMsg("Trying to Connect..", kZMessage, eng::Vec2(winSize.width / 2, winSize.height * 2 / 3), 1.2f, kFadeSeconds,
            8.0f);
    spotLoading(false, 10.0f);
    getActionRunner()->runAction(eng::Sequence::create(eng::DelayTime::create(kMatchMakerDelay),
                                                       eng::CallFunc::create([this] { showMatchMaker_Core(); }),
                                                       nullptr));
    eng::log("BattleReadyLayer::showMatchMaker 끝");
}

void BattleReadyLayer::showMatchMaker_Core() {
    using Id = host::HostMethodId;
    if (!host::ActivityQuery::ask(Id::IsConnectedToWifi, "BattleReadyLayer::isConnectedToWifi").value_or(false)) {
        view_WifiConnection_Off();
        return;
    }
    const std::optional<bool> signedIn = host::ActivityQuery::ask(Id::IsLoggedGooglePlay, "BattleReadyLayer::isLoggedGooglePlay");
    if (!signedIn) return;
    if (!*signedIn) {
        view_HaveToLoginGPGS();
        return;
    }
    // A host without the store's version, or an unreadable answer, does not block play.
    const std::optional<std::string> store = versionOnStore();
    eng::log("넘겨받은 serverVer: %s", store ? store->c_str() : "(없음)");
    if (store && versus_rules::storeVersionAsksUpdate(*store, kBuildVersion)) {
        viewMsg_UpdateToNewestVersion();
        return;
    }
    callHostVoid(Id::ShowMatchMaker, "BattleReadyLayer::showMatchMaker");
}

void BattleReadyLayer::goToVSBattle(bool isDummy) {
    eng::log("goToVSBattle 호출");
    if (!isActive(vsBtn) || isChangingScene()) return;
    isDummyVSBattle = isDummy ? 1 : 0;
    beginSceneChange();
    fadeOutWithLoading(getLanguageType());
    for (const SummonIconSprite* icon : sel_SumIcon_Arr) {
        if (icon->cardMEM && icon->cardMEM->idxFormed == 0) myFaceKind = icon->cardMEM->unitKind;
    }
    saveGameData_To_MEM();
    getActionRunner()->runAction(eng::Sequence::create(
        eng::DelayTime::create(kFadeSeconds), eng::CallFunc::create([this, isDummy] { goToVSBattle_Core(isDummy); }),
        nullptr));
}

// Like the single battle, the versus battle's scene replaces this one and keeps it beneath
// (BattleScene), where the versus link lives. A screen of another battle type starts no battle:
// it stays, and the room is left so the peer is not kept waiting.
void BattleReadyLayer::goToVSBattle_Core(bool isDummy) {
    SaveLayer* battle = nullptr;
    if (curBtType == static_cast<int32_t>(BtType::Lane)) {
        battle = SceneRegistry::make<SceneTarget::StageBattle>(this, true, isDummy, false);
    } else if (curBtType == static_cast<int32_t>(BtType::Duel)) {
        battle = SceneRegistry::make<SceneTarget::Duel>(this, true, isDummy, false);
    } else {
        eng::log("BattleReadyLayer::goToVSBattle_Core 에서 범위 에러 발생! curBtType %d", curBtType);
    }
    BattleScene* scene = battle ? BattleScene::create(dynamic_cast<eng::Scene*>(getParent())) : nullptr;
    if (!scene) {
        if (!isDummy) leaveCurGameRoom();
        isDummyVSBattle = 0;
        stayAfterMissingScene();
        return;
    }
    scene->addChild(battle);
    curBattleLayer = battle;
    eng::Director::getInstance()->replaceScene(eng::TransitionFade::create(1.0f, scene, eng::Color3B::BLACK));
}

void BattleReadyLayer::checkDummyVsBattle() {
    eng::log("BattleReadyLayer::checkDummyVsBattle 호출");
    if (isVSMatched) {
        eng::log("BattleReadyLayer::checkDummyVsBattle 에서 이미 대전상대가 매칭 됐으므로 더미 배틀 체크 없이 리턴");
        return;
    }
    eng::log("BattleReadyLayer::checkDummyVsBattle 에서 대전상대가 매칭 안되고 있어서 더미 배틀 작업 시작");
    callHostVoid(host::HostMethodId::ToJavaDisconnectCurGameRoom, "BattleReadyLayer::toJavaDisconnectCurGameRoom");
    eng::log("더미 VS 배틀로 진행한다!");
    viewMatchConnected();
    goToVSBattle(true);
}

// A start already under way when the cancel comes would leave the screen faded out for good:
// the screen comes back instead.
void BattleReadyLayer::runCancelVsBattle() {
    eng::log("BattleReadyLayer::runCancelVsBattle 시작");
    getActionRunner()->stopAllActions();
    if (isChangingScene() && !curBattleLayer) {
        isDummyVSBattle = 0;
        stayAfterMissingScene();
    }
}

void BattleReadyLayer::installNativeEntryPoints() {
    host::NativeEntryHandlers& h = host::nativeEntryHandlers();
    h.toCppSendMsgRealtime = [](const uint8_t* bytes, std::size_t length) {
        if (BattleReadyLayer* screen = CurrentScreen<BattleReadyLayer>::get()) {
            screen->receivePeerMsg(std::span<const uint8_t>(bytes, bytes ? length : 0));
        }
    };
    h.getVsReadyDataFromBattleReadyLayer = [] {
        if (BattleReadyLayer* screen = CurrentScreen<BattleReadyLayer>::get()) {
            screen->sendMsgToVS(NetMsgType::K_NETMSG_STAGEINFO, false, 0, nullptr, nullptr);
        }
    };
    const auto peerLost = [] {
        BattleReadyLayer* screen = CurrentScreen<BattleReadyLayer>::get();
        if (screen && screen->curVersusBattle) screen->curVersusBattle->workDisconnet();
    };
    h.viewDisconnectAndGoResultToBattleLayerLose = peerLost;
    h.viewDisconnectAndGoResultToBattleLayerWin = peerLost;
    h.natRunCancelVsBattle = [] {
        if (BattleReadyLayer* screen = CurrentScreen<BattleReadyLayer>::get()) screen->runCancelVsBattle();
    };
    h.natRunDummyVsBattle = [] {
        if (BattleReadyLayer* screen = CurrentScreen<BattleReadyLayer>::get()) screen->checkDummyVsBattle();
    };
    h.toCppCheckBugReward = [](const std::string& reply) {
        if (BattleReadyLayer* screen = CurrentScreen<BattleReadyLayer>::get()) screen->checkBugReward(reply);
    };
}
