/*
 * Builds a grid tile from two stacked sprites, a ground picture and an additive copy that blinks
 * as the placement highlight, and runs the timer behind eruptions. init fixes the kind, cell and
 * position; entering the stage arms the timer and leaving stops it. The highlight methods read the
 * owner's selected icon, tile under the finger and versus mode at the moment of the call, so they
 * must be called again when those change. Fire, fence and fence shadow are added to the owner, not
 * the tile, to take their place in the field's draw order.
 */
#include "battle/field/TileSprite.h"

#include <ctime>

#include "battle/field/BattleBaseLayer.h"
#include "battle/field/GridRules.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/ParticleSystem.h"
#include "engine/Random.h"
#include "engine/skeleton/SkeletonNode.h"

TileSprite* TileSprite::create(bool showArt, BattleBaseLayer* owner, TileType kind, int32_t pX, int32_t pY) {
    return eng::createAutoreleased<TileSprite>(showArt, owner, kind, pX, pY);
}

bool TileSprite::init(bool showArt, BattleBaseLayer* owner, TileType tileKind, int32_t column, int32_t row) {
    if (!FieldTile::init()) return false;
    owner_ = owner;
    showArt_ = showArt;
    kind = tileKind;
    pX = column;
    pY = row;
    metrics_ = ScreenMetrics::fromVisibleSize(eng::Director::getInstance()->getVisibleSize());
    const uint32_t variant = eng::Random::instance().arc4random() % 100;
    interval_ = kBaseInterval;
    // Each volcano tile draws its own interval, so neighbours don't tick in step: a draw of 0.5
    // gives 2 + 5.5 = 7.5 s.
    if (kind == TileType::Flare) interval_ = 2 + 11 * eng::Random::instance().random01();
    const std::string picture =
        grid_rules::tilePictureName(kind, pX, pY, owner_ ? owner_->curStageNo : 0, variant);

    baseScale_ = grid_rules::tileBaseScale(metrics_.aspectClass);
    artScale_ = 2 * baseScale_ * metrics_.scale;
    // Without art the ground is an empty sprite rather than null, so adjustColor still has a
    // target; the highlight keeps the real picture and can blink.
    tilePicture_ = showArt_ ? eng::Sprite::create(picture) : eng::Sprite::create();
    highlight_ = eng::Sprite::create(picture);
    for (eng::Sprite* part : {tilePicture_, highlight_}) {
        part->setScale(artScale_);
        part->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    }
    addChild(tilePicture_, 1);
    highlight_->setBlendFunc(eng::BlendFunc::ADDITIVE);
    highlight_->setVisible(false);
    addChild(highlight_, 2);

    const BtType mode = owner_ ? toBtType(owner_->curBtType) : BtType::DisplayOnly;
    setPosition(grid_rules::tilePosition(mode, metrics_, pX, pY));
    return true;
}

// --- the tile timer ---------------------------------------------------------------------------------

void TileSprite::onEnter() {
    FieldTile::onEnter();
    // This arms the unscaled interval, so a battle-speed factor must be applied through reschedule
    // after the tile is on stage.
    if (kind != TileType::Plain) armTimer(interval_);
    eng::Random::instance().srand48(static_cast<long>(std::time(nullptr)));
}

void TileSprite::onExit() {
    if (kind != TileType::Plain) unschedule(&TileSprite::sche_Event_tileAction);
    FieldTile::onExit();
}

void TileSprite::reschedule(float factor) {
    // interval_ itself stays unchanged, so factors don't pile up: with 10 s, a factor of 0.5 gives
    // 5 s and a later 1 gives 10 s again.
    if (kind != TileType::Plain) armTimer(interval_ * factor);
}

void TileSprite::armTimer(float seconds) {
    unschedule(&TileSprite::sche_Event_tileAction);
    schedule(&TileSprite::sche_Event_tileAction, seconds);
}

void TileSprite::sche_Event_tileAction(float) {
    // Fences tick too and are turned away here. The owner check also covers erupt, which uses
    // owner_ without a test.
    if (kind != TileType::Flare || !owner_) return;
    if (eng::Random::instance().random01() * 100 < 70) return;
    erupt();
}

void TileSprite::erupt() {
    const float s = metrics_.scale;
    // If the effect can't be loaded, the units on the tile are still struck.
    if (eng::ParticleSystem* fire = eng::ParticleSystem::create("Effect/Particle/ptc_tile_fireshoot1.plist")) {
        fire->setScale(2 * s);
        fire->setAutoRemoveOnFinish(true);
        fire->setPosition(getPosition());
        owner_->addChild(fire, grid_rules::fieldBandZ(getPositionY(), s));
    }
    // Copies: a struck unit may leave its list while the others are still to be hit.
    for (const eng::RefVector<UnitSprite>& side : {owner_->enemyUnitArray, owner_->myUnitArray}) {
        for (UnitSprite* unit : side) {
            if (unit->curTile == this) owner_->strikeDown(unit);
        }
    }
}

// --- the fence -----------------------------------------------------------------------------------------

void TileSprite::addExtraImg() {
    if (kind != TileType::Fence) return;
    // Set before the owner check, so the fence blocks placement even with no field to draw on.
    isFilled = true;
    if (!owner_) return;
    const float s = metrics_.scale;
    if (eng::SkeletonNode* fence = eng::SkeletonNode::create("ObbImg/BG/Spn/bgspn_01_fence.json",
                                                             "ObbImg/BG/Spn/bgspn_01_fence.atlas",
                                                             baseScale_ * 1.1f * s)) {
        fence->setPosition(getPosition());
        owner_->addChild(fence, grid_rules::fieldBandZ(getPositionY(), s));
    }
    eng::Sprite* shadow = eng::Sprite::create("ObbImg/Character/m_shadow_pure.png");
    shadow->setScale(1.6f * s);
    shadow->setBlendFunc(eng::BlendFunc::MULTIPLY);
    shadow->setPosition(getPosition() + eng::Vec2(0, -12 * s));
    owner_->addChild(shadow, BattleBaseLayer::kZFenceShadow);
}

void TileSprite::adjustColor(const eng::Color3B& colour) { tilePicture_->setColor(colour); }

// --- the placement highlight ---------------------------------------------------------------------------

bool TileSprite::isHighlightOn() const { return highlight_->isVisible(); }

void TileSprite::turnOn_PlantModeAnimation() {
    // Old actions go first, or two loops would fight over the opacity. A blink rises to 200 in 0.3
    // s and falls to 0 in 0.7 s, ending where the next begins.
    highlight_->stopAllActions();
    highlight_->setOpacity(0);
    highlight_->setVisible(true);
    highlight_->runAction(eng::RepeatForever::create(
        eng::Sequence::create(eng::FadeTo::create(0.3f, 200), eng::FadeTo::create(0.7f, 0), nullptr)));
}

void TileSprite::turnOff_PlantMode_IfAble() {
    if (!highlight_->isVisible()) return;
    highlight_->stopAllActions();
    highlight_->setVisible(false);
    highlight_->setOpacity(0);
}

bool TileSprite::sharesLineWithPicketTile() const {
    const TileSprite* picket = owner_ ? owner_->curPicketTile : nullptr;
    // The tile under the finger matches itself, so on the 9 x 5 grid a cross of 9 + 5 - 1 = 13
    // tiles qualifies.
    return picket && (picket->pX == pX || picket->pY == pY);
}

void TileSprite::turnOn_PlantMode_IfAble() {
    if (!owner_) return;
    if (owner_->selectedIconPlacesWalker()) {
        // Walking units enter only at the player's edge.
        if (pX == 0) {
            turnOn_PlantModeAnimation();
        } else {
            turnOff_PlantMode_IfAble();
        }
        return;
    }
    // Column 4, the fence line, counts as the rival's, which leaves columns 0 to 3 to the player.
    const bool rivalHalf = owner_->isVSMode && pX >= grid_rules::kVersusFenceColumn;
    if (!owner_->curPicketTile || rivalHalf || isFilled || !sharesLineWithPicketTile()) {
        turnOff_PlantMode_IfAble();
    } else {
        turnOn_PlantModeAnimation();
    }
}

void TileSprite::turnOn_ActiveMode_IFAble_InPicketMode() {
    // Unlike turnOn_PlantMode_IfAble, this looks at neither occupancy nor the versus half, so
    // filled tiles on the line light up too.
    if (sharesLineWithPicketTile()) {
        turnOn_PlantModeAnimation();
    } else {
        turnOff_PlantMode_IfAble();
    }
}
