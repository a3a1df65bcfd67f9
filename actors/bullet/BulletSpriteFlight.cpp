// A projectile's flight: the frame step, the timed arc of the arched and lobbed kinds, and its end.
#include "actors/BattleField.h"
#include "actors/bullet/ArcFlight.h"
#include "actors/bullet/BulletRules.h"
#include "actors/bullet/BulletSprite.h"
#include "actors/field/FieldTile.h"
#include "engine/Actions.h"
#include "engine/skeleton/SkeletonNode.h"

void BulletSprite::doAction(float dt, eng::Vec2 target) {
    if (is_Dead || is_Dying) return;
    if (battleLayer) {
        trackTile(target);
        if (classData.isLobbed()) return;
        if (searchHit()) return;
    }
    closingFade(target);
    if (classData.isStraight()) stepStraight(dt, target);
}

// At most one tile is crossed per frame; each crossing spends one tile of range.
void BulletSprite::trackTile(eng::Vec2 target) {
    const float x = getPosition().x;
    const float half = 80.0f * screenScale;
    const float tileX = curTile->getPosition().x;
    int32_t next = -1;
    if (target.x > x) {
        if (x > tileX + half && curTile->pX <= 7) next = curTile->pX + 1;
    } else if (x < tileX - half && curTile->pX > 0) {
        next = curTile->pX - 1;
    }
    if (next < 0) return;
    FieldTile* tile = battleLayer->returnTileWith_pXpY(next, curTile->pY);
    if (!tile) return;
    curTile = tile;
    if (rangeX > 0) --rangeX;
}

void BulletSprite::closingFade(eng::Vec2 target) {
    const std::optional<uint8_t> opacity = bullet_rules::closingOpacity(getPosition().x, target.x, screenScale);
    if (!opacity) return;
    if (imgBul) imgBul->setOpacity(*opacity);
    if (shadow) shadow->setOpacity(*opacity);
    if (spnBul && !isSpnFading) {
        isSpnFading = true;
        spnBul->setOpacityModifiesColor(true);
        spnBul->runAction(eng::FadeTo::create(0.5f, 0));
    }
}

void BulletSprite::stepStraight(float dt, eng::Vec2 target) {
    if (getPosition() == target) {
        disappearByDying();
        return;
    }
    const float ratio = btType == BtType::Duel ? btTypeSpdRatio : 1.0f;
    const float base = classData.speed * ratio * 4.0f * screenScale;
    setPosition(bullet_rules::straightStep(getPosition(), target, base, dt));
}

namespace {
// A bomb that waits where it lands pulses there instead of turning and hopping on.
bool pulsesWhereItLands(const BulletClassData& d) { return d.landWait > 0; }
}  // namespace

void BulletSprite::startArc() {
    using namespace eng;
    const float t = classData.flightTime;
    const float dir = isParty ? 1.0f : -1.0f;
    const float s = screenScale;
    std::optional<ArcFlight::Image> image;
    if (imgBul) {
        image = ArcFlight::Image{imgBul};
        if (classData.isSpin) {
            image->turnTimes = {t * classData.hop1Share, t * classData.hop2Share};
            image->turns = {720.0f * dir, 360.0f * dir};
        } else {
            imgBul->setRotation(-45.0f * dir);
            image->turnTimes = {t, t};
            image->turns = {120.0f * dir, 30.0f * dir};
        }
        // The high eased hop, then a small bounce where it lands.
        image->hopTimes = {t * classData.hop1Share, t * classData.hop2Share};
        image->hops = {Hop{Vec2(0, 0), static_cast<float>(arcHeight) * 4.0f * s, 1.3f}, Hop{Vec2(0, 0), 80.0f * s}};
        image->stopsOnLanding = pulsesWhereItLands(classData);
    }
    // The way shadow comes after 30 % of the flight and fades in over the rest.
    const ArcFlight::Calls calls{[this]() -> Node* {
                                     addShadow_wayPo();
                                     return shadow;
                                 },
                                 [this] { break_imgBulAni(); }, [this] { disappearByDying(); }};
    runAction(ArcFlight::create({t, pos_Dst, 1.6f, 0.3f, t * 0.7f, classData.landWait}, calls, image));
}

void BulletSprite::addShadow_wayPo() {
    auto* wayShadow = eng::Sprite::create("ObbImg/Character/m_shadow_pure.png");
    wayShadow->setPosition(eng::Vec2(0, 0));
    wayShadow->setScale(classData.shadowScale * screenScale * artScale);
    wayShadow->setOpacity(0);
    addChild(wayShadow, -1);
    shadow = wayShadow;
}

// The flight's turns and hops of the image end with this call (see startArc).
void BulletSprite::break_imgBulAni() {
    if (!pulsesWhereItLands(classData) || !imgBul) return;
    using namespace eng;
    imgBul->stopAllActions();
    imgBul->runAction(RepeatForever::create(Sequence::create(DelayTime::create(0.1f), ScaleBy::create(0.1f, 0.9f),
                                                             DelayTime::create(0.1f), ScaleBy::create(0.1f, 1.1f), nullptr)));
}

void BulletSprite::disappearByDying() {
    if (is_Dying) return;
    is_Dying = true;
    if (classData.isLobbed()) {
        if (imgBul) imgBul->runAction(eng::FadeOut::create(0.1f));
        if (spnBul) spnBul->runAction(eng::FadeOut::create(0.1f));
        boomInDamTileArr_BaseTile(curTile);
    }
    runAction(eng::CallFunc::create([this] { changeToDie(); }));
}

void BulletSprite::changeToDie() { is_Dead = true; }
