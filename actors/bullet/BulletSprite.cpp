// Projectiles: creation, the destination, the kind's constants and the art (image or skeleton,
// shadow, particle trail, launch sound).
#include "actors/bullet/BulletSprite.h"

#include "actors/BattleField.h"
#include "actors/UnitSprite.h"
#include "actors/bullet/BulletRules.h"
#include "actors/field/FieldTile.h"
#include "app/ScreenMetrics.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/ParticleSystem.h"
#include "engine/Random.h"
#include "engine/actions/FadeSteps.h"
#include "engine/skeleton/SkeletonNode.h"

namespace {

constexpr float kLaunchAhead = 80.0f;  // the projectile starts this far ahead of the launch point (x s)
constexpr int32_t kDuelRange = 9;

// The class data marks an absent file with a single blank, not with null or an empty string.
bool isNone(const char* file) { return file[0] == ' ' && file[1] == '\0'; }

// An action that runs for ever: repeat the sequence of the steps.
eng::RepeatForever* loop(std::vector<eng::FiniteTimeAction*> steps) {
    return eng::RepeatForever::create(eng::Sequence::createWithList(steps));
}

}  // namespace

// A failed init is deleted directly, as nothing else holds the object yet. On success the
// autorelease pool owns it, so the caller must have it retained, as adding it to the battle does.
BulletSprite* BulletSprite::create(BattleField* layer, BulletKind kind, UnitTier tier, int32_t, bool isParty,
                                   FieldTile* tile, eng::Vec2 pos, int32_t, int32_t rangeX) {
    auto* bullet = new BulletSprite();
    if (!bullet->initBullet(layer, kind, tier, isParty, tile, pos, rangeX)) {
        delete bullet;
        return nullptr;
    }
    bullet->autorelease();
    return bullet;
}

BulletSprite::~BulletSprite() = default;

void BulletSprite::removeFromHitList(UnitSprite* unit) { hitUnitArr.eraseObject(unit); }

// The order matters: the kind, side, tile, range and scale are set first, then the position, then
// the destination that reads them, and the art last, because an arched kind starts its flight
// while its art is being built.
bool BulletSprite::initBullet(BattleField* layer, BulletKind kind, UnitTier tier, bool party, FieldTile* tile,
                              eng::Vec2 pos, int32_t range) {
    if (!eng::Sprite::init()) return false;
    if (!tile) {
        eng::log("BulletSprite::create - 시작 타일이 NULL, kind : %d", toInt(kind));
        return false;
    }
    battleLayer = layer;
    bulletKind = kind;
    unitTier = tier;
    isParty = party;
    curTile = tile;
    pos_Start = pos;
    rangeX = range;
    hitUnitArr.reserve(20);

    const ScreenMetrics metrics = ScreenMetrics::fromVisibleSize(eng::Director::getInstance()->getVisibleSize());
    winSize = metrics.winSize;
    screenScale = metrics.scale;

    artScale = 1.0f;
    // Without a field the projectile is for display only: it gets no random shortfall, no edge
    // limit and no launch sound.
    btType = layer ? layer->getCurBtType() : BtType::DisplayOnly;
    btTypeSpdRatio = 1.0f;
    if (btType == BtType::Duel) {
        artScale = 1.5f;
        // Gives 1.3 to 2.0 times the speed; a draw of 0.5 gives 1.65. Only stepStraight applies
        // it, so arched flights keep their time.
        btTypeSpdRatio = static_cast<float>(1.3 + 0.7 * static_cast<double>(eng::Random::instance().random01()));
        eng::log("총알의 btTypeSpdRatio: %f", static_cast<double>(btTypeSpdRatio));
        // A range of 0 or less is left as it is; trackTile does not count it down either.
        if (rangeX > 0) rangeX = kDuelRange;
    }
    row = tile->pY;
    const float dir = isParty ? 1.0f : -1.0f;
    setPosition(pos + eng::Vec2(dir * kLaunchAhead * screenScale, 0));
    // Must follow setPosition, whose y it reads, and precede initClassData, where startArc hands
    // pos_Dst to the flight.
    pos_Dst = computeDestination();
    initClassData();
    return true;
}

eng::Vec2 BulletSprite::computeDestination() const {
    const float s = screenScale;
    const bool aimsLow = bulletKind == BulletKind::Arrow || bulletKind == BulletKind::CannonBall;
    int32_t shortfall = 0;
    if (btType == BtType::Lane && aimsLow) {
        eng::Random& random = eng::Random::instance();
        // The draws are separate statements because C++ leaves the order of evaluating call
        // arguments open; drawn inside the call, the same random sequence could give another
        // shortfall.
        const float r1 = random.random01();
        const float r2 = random.randomMinus1To1();
        // Keeps the two low bits, 0 to 3: one value in four keeps the speed part whole, one halves
        // it and two drop it.
        const uint32_t draw = random.arc4random() & 3u;
        const float r3 = random.random01();
        const bullet_rules::Shortfall d =
            bullet_rules::shortfall(r1, r2, draw, r3, battleLayer ? battleLayer->getCurBatSpdMulti() : 1.0f, s);
        eng::log("배틀스피드에의한총알거리보정치:%d", d.speedPart);
        shortfall = d.total;
    }
    // The far column is 8 for the player's side and 0 for the other. Only the tile's x is used, so
    // the row asked for does not set the height.
    const FieldTile* edge = battleLayer ? battleLayer->returnTileWith_pXpY(isParty ? 8 : 0, 0) : nullptr;
    const std::optional<float> edgeX = edge ? std::optional<float>(edge->getPosition().x) : std::nullopt;
    const float x = bullet_rules::destinationX(curTile->getPosition().x, rangeX, shortfall, isParty, edgeX, s);
    const float y = getPosition().y - (aimsLow ? 45.0f * s : 0.0f);
    return {x, y};
}

void BulletSprite::initClassData() {
    classData = bulletClassData(bulletKind);
    // One draw per projectile spreads its damage and its arc.
    const float r = eng::Random::instance().random01();
    // Both values use the same r, so a stronger shot also flies higher within its kind. A damage
    // of 100 with a spread of 25 and r = 0.5 gives 112.5, cut to 112.
    damage = static_cast<int32_t>(static_cast<float>(classData.damage) + static_cast<float>(classData.damageSpread) * r);
    arcHeight =
        static_cast<int32_t>(static_cast<float>(classData.arcHeight) + static_cast<float>(classData.arcHeightSpread) * r);

    const float s = screenScale;
    if (!isNone(classData.particle)) addEffect_Ptc(classData.particle);
    if (!isNone(classData.shadow)) {
        shadow = eng::Sprite::create(classData.shadow);
        shadow->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        shadow->setPosition(eng::Vec2(0, 0));
        shadow->setScale(2.0f * classData.shadowScale * s * artScale);
        addChild(shadow, -1);
    }
    // The image must exist before startArc, which gives its turns and hops to imgBul and flies
    // without them when it is null. The skeleton comes later and takes no part in them.
    if (!isNone(classData.image)) buildImage();
    // An arched flight starts whether or not its picture could be made.
    if (classData.isArc()) startArc();
    if (!isNone(classData.skeleton)) buildSkeleton();
    if (!isNone(classData.sound) && battleLayer) battleLayer->playEffectSound(classData.sound);
}

eng::Vec2 BulletSprite::imagePosition() const {
    if (imgBul) return imgBul->getPosition();
    // The halving is in integers: hitH 51 and artHeight 10 at scale 1 in a duel give 25 + 4 x 10 x
    // 1.5 = 85.
    return {0, static_cast<float>(classData.hitH / 2) + 4.0f * static_cast<float>(classData.artHeight) * screenScale * artScale};
}

void BulletSprite::buildImage() {
    const float s = screenScale;
    // Taken while imgBul is still null, so this is the nominal place; after the next line it would
    // be the new sprite's own position.
    const eng::Vec2 place = imagePosition();
    imgBul = eng::Sprite::create(classData.image);
    if (!imgBul) return;
    imgBul->setPosition(place);
    imgBul->setScale(2.0f * classData.imgScale * s * artScale);
    if (classData.isGlow) imgBul->setBlendFunc(eng::BlendFunc::ADDITIVE);
    // Mirrors the art when the way it faces differs from the way it flies, the player's side
    // flying right.
    imgBul->setFlippedX(classData.isArtRight != isParty);
    using namespace eng;
    if (bulletKind == BulletKind::SleepyBubble) {
        // The two loops run side by side and both take 0.8 s a round, so the bobbing and the
        // rocking stay in step. Each round undoes its own move and turn.
        imgBul->runAction(loop({MoveBy::create(0.2f, Vec2(0, 32.0f * s)), DelayTime::create(0.2f),
                                MoveBy::create(0.2f, Vec2(0, -32.0f * s)), DelayTime::create(0.2f)}));
        imgBul->runAction(loop({RotateBy::create(0.3f, -40.0f), DelayTime::create(0.1f), RotateBy::create(0.3f, 40.0f),
                                DelayTime::create(0.1f)}));
    } else if (bulletKind == BulletKind::CharmingKiss || bulletKind == BulletKind::Requiem) {
        imgBul->runAction(loop({MoveBy::create(0.2f, Vec2(0, 48.0f * s)), DelayTime::create(0.2f),
                                MoveBy::create(0.2f, Vec2(0, -48.0f * s)), DelayTime::create(0.2f)}));
        imgBul->runAction(loop({FadeTo::create(0.3f, 50), DelayTime::create(0.1f), FadeTo::create(0.3f, 255),
                                DelayTime::create(0.1f)}));
        imgBul->runAction(loop({ScaleBy::create(0.3f, 1.4f), DelayTime::create(0.1f), ScaleBy::create(0.3f, 0.71f),
                                DelayTime::create(0.1f)}));
    }
    addChild(imgBul, 1);
}

void BulletSprite::buildSkeleton() {
    const std::string folder = std::string("ObbImg/Bullet/") + classData.skeleton;
    spnBul = eng::SkeletonNode::create(folder + "/skeleton.json", folder + "/skeleton.atlas", classData.imgScale);
    if (!spnBul) return;
    spnBul->setScale(screenScale * artScale);
    spnBul->setFlipX(classData.isArtRight != isParty);
    // Unlike the image, the skeleton is not raised by half the hit height.
    spnBul->setPosition(eng::Vec2(0, 4.0f * static_cast<float>(classData.artHeight) * screenScale * artScale));
    addChild(spnBul, 2);
    spnBul->setAnimation(0, "wait", true);
    if (classData.isGlow) blink_On_Spine();
}

void BulletSprite::addEffect_Ptc(const std::string& file) {
    // initClassData has already tested for the blank; this guards other callers of the public
    // method.
    if (file == " ") return;
    ptcBul = eng::ParticleSystem::create(file);
    if (!ptcBul) return;
    const float s = screenScale;
    ptcBul->setAutoRemoveOnFinish(true);
    ptcBul->setScale(2.0f * s * artScale);
    // A duration or count of 0 or less leaves the value from the particle file in force.
    if (classData.particleDuration > 0) ptcBul->setDuration(classData.particleDuration);
    if (classData.particleCount > 0) ptcBul->setTotalParticles(classData.particleCount);
    // Cut to a whole number before the sign is applied, so both sides get the same offset: at s =
    // 1.3, 41.6 becomes 41.
    const auto ahead = static_cast<float>(static_cast<int32_t>(32.0f * s));
    ptcBul->setPosition(eng::Vec2(isParty ? ahead : -ahead, 4.0f * static_cast<float>(classData.artHeight) * s));
    // Drawn above the skeleton (2), the image (1) and the shadow (-1).
    addChild(ptcBul, 5);
}

void BulletSprite::blink_On_Spine() {
    if (!spnBul) return;
    // Stays off during the blink; closingFade turns it on again before it fades the skeleton out.
    spnBul->setOpacityModifiesColor(false);
    spnBul->runAction(eng::FadeLoop<3>::create({0.125f, 0.25f, 0.125f}, {127, 25, 127}));
}

// Hands out the field's own list, not a copy, and needs battleLayer to be set: a projectile made
// without a field must not get here.
eng::RefVector<UnitSprite>& BulletSprite::targetUnits() const {
    return isParty ? battleLayer->getEnemyUnitArray() : battleLayer->getMyUnitArray();
}
