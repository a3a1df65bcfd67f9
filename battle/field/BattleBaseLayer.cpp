// BattleBaseLayer's lifecycle: initialisation, the ready banner and the start, the base
// frame step with the versus handshake, the base touch handlers and the most-hit unit.
#include "battle/field/BattleBaseLayer.h"

#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/audio/AudioEngine.h"

BattleBaseLayer::~BattleBaseLayer() = default;

bool BattleBaseLayer::init() {
    if (!SaveLayer::init()) return false;
    loadGameData();
    myControlUnit = nullptr;
    aiControlUnit = nullptr;
    curBatSpdMulti = 1.0f;
    addGameMenu();
    addExitBtn();
    return true;
}

void BattleBaseLayer::playEffectSound(const std::string& file) {
    // Silent when effects are switched off or there is no audio engine.
    if (isEffOn && getAudioEngine()) getAudioEngine()->playEffect(file);
}

// --- ready banner and start ---------------------------------------------------------------------

void BattleBaseLayer::startReady() {
    const eng::Vec2 centre = getMetrics().centre();
    eng::Sprite* ready = eng::Sprite::create("UI/BattleUI/msg_ready.png");
    ready->setPosition(centre);
    // Starts invisible, as the fade-in begins only after a one-second delay.
    ready->setOpacity(0);
    ready->setScale(2 * getScreenScale());
    addChild(ready, kZBanner);
    // The picture is gone after 1 + 1 + 0.5 + 1 = 3.5 s, well before the start at 5.9 s.
    ready->runAction(eng::Sequence::create(eng::DelayTime::create(1.0f), eng::FadeIn::create(1.0f),
                                           eng::DelayTime::create(0.5f), eng::FadeOut::create(1.0f), nullptr));
    viewSpineUI("ObbImg2/UISpn/uisp_06_battle", "wait", false, centre, kZBanner, 4.0f, 57, true);
}

void BattleBaseLayer::readyFadeBox() { getFadeOverlay()->setOpacity(kDimOpacity); }

void BattleBaseLayer::startReadyEnd() {
    // This flag opens both frameDraw and onTouchBegan, which refuse until it is set.
    isBattleStarted = true;
    fadeOut_FadeBox_InStart();
}

void BattleBaseLayer::fadeOut_FadeBox_InStart() { getFadeOverlay()->runAction(eng::FadeTo::create(0.25f, 0)); }

// --- frame step -------------------------------------------------------------------------------------

bool BattleBaseLayer::frameDraw(float) {
    // Stands before the start check below, since in versus the handshake is what brings up the
    // banner.
    if (isVSMode && !isReady_Both) {
        if (!isReady_Ack) {
            // The counter must pass 60, so the message goes out on every 61st step until the rival
            // acknowledges.
            if (++cnt_ReadyFrame > kReadyResendFrames) {
                cnt_ReadyFrame = 0;
                if (batRedLayer) batRedLayer->sendMsgToVS(NetMsgType::K_NETMSG_READY, false, 0, nullptr, nullptr);
            }
        } else if (isReady_Rival && isReady_Me) {
            // Closes the whole handshake block, so the banner is started only once from here.
            isReady_Both = true;
            // The keep-alive counts from here: the peer's clock messages follow its banner.
            isVSAlive = true;
            startReady();
        }
    }
    if (!isBattleStarted) return false;

    // A pause ended by something else than the pause button leaves no paused view behind.
    if (!eng::Director::getInstance()->isPaused() && sprPaused->isVisible()) {
        hidePauseView();
        // Answers a question left open by the pause as "no", so it does not linger over the
        // running battle.
        if (getPopupWindow()->isVisible()) clickPopupNo(nullptr);
    }

    // At most one spent projectile leaves per frame, and that frame's battle step is skipped.
    for (std::size_t i = 0; i < bulletArray.size(); ++i) {
        BulletSprite* bullet = bulletArray.at(i);
        if (!bullet->is_Dead) continue;
        // The list and the layer each drop their reference below; this one keeps the projectile
        // alive until both are done.
        bullet->retain();
        bulletArray.erase(i);
        removeChild(bullet, true);
        bullet->release();
        // With two spent projectiles the second goes on the next step, so the battle step is
        // skipped twice in a row.
        return false;
    }
    return true;
}

// False means the projectile was not taken: it is neither listed nor added to the layer.
bool BattleBaseLayer::addBullet(BulletSprite* bullet) {
    if (!bullet) return false;
    if (bulletArray.size() >= kMaxBullets) {
        eng::log("BattleBaseLayer::addBullet - 발사체가 이미 %d개라서 거부", static_cast<int>(kMaxBullets));
        return false;
    }
    appendBullet(bullet);
    return true;
}

void BattleBaseLayer::appendBullet(BulletSprite* bullet) {
    if (!bullet) return;
    // Both steps belong together: the list drives the projectile's movement and removal, the layer
    // draws it.
    bulletArray.pushBack(bullet);
    addChild(bullet, grid_rules::fieldBandZ(bullet->getPositionY(), getScreenScale()));
}

// --- touches ----------------------------------------------------------------------------------------

bool BattleBaseLayer::onTouchBegan(eng::Touch*, eng::Event*) {
    // The pause is tested apart from the battle flags because playPause stops the whole engine and
    // leaves isBattleStarted set.
    if (isShadowScreenOn() || eng::Director::getInstance()->isPaused()) return false;
    return isBattleStarted && !isGameOver && !isBattleEnded;
}

// --- units -------------------------------------------------------------------------------------------

UnitSprite* BattleBaseLayer::getMostHittedUnit(bool mine) const {
    UnitSprite* most = nullptr;
    float lowest = 0;
    for (UnitSprite* unit : unitsOf(mine)) {
        if (unit->is_Died || unit->curHP <= 0) continue;
        // Compares shares and not raw HP: 30 of 100 (0.3) counts as worse hit than 20 of 50 (0.4).
        const float ratio = static_cast<float>(unit->curHP) / static_cast<float>(unit->maxHP);
        // The first live unit is taken whatever its ratio, so the starting 0 in lowest never
        // competes. The strict comparison keeps the earlier unit on a tie.
        if (!most || ratio < lowest) {
            most = unit;
            lowest = ratio;
        }
    }
    return most;
}

// Searches both sides, so an ID held by an enemy also counts as taken for a player's unit. Units
// still listed after falling keep theirs in use.
bool BattleBaseLayer::isUnitIdInUse(int32_t theID) const {
    for (const eng::RefVector<UnitSprite>* side : {&myUnitArray, &enemyUnitArray}) {
        for (const UnitSprite* unit : *side) {
            if (unit->theID == theID) return true;
        }
    }
    return false;
}
