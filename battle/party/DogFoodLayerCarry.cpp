// Inside a party turn: the turn item beside the port, lifting and dragging it, steals when the
// carrier comes too close or moves too fast, enemy dashes at the route, the Heart and Wood
// Sword drops, and the release at the Moai or elsewhere.
#include "battle/party/DogFoodLayer.h"

#include <limits>

#include "app/DialogWindow.h"
#include "app/SceneRegistry.h"
#include "app/SpineButton.h"
#include "battle/party/PartyRules.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/RefPtr.h"
#include "engine/TransitionFade.h"
#include "engine/input/Touch.h"

// Runs one turn's carry from the item's appearance to its delivery, loss or theft. A touch turns
// the waiting item into curItem and records the finger in carryTouchId_; moves then drag it,
// extend the route, pick up bonuses and test its speed. Release and theft both finish in
// removeCurItem, which settles the life, clears the carry and passes the turn, so code that needs
// the old item must run before it. Enemies are steered by the same drag data: a delivery sends one
// to a point of the route, and random dashes aim around the carrier and the Moai.
void DogFoodLayer::addItemByCurTurn() {
    const DogScore* panel = scoreOf(curTurn);
    addItem(true, InitType::Dropped, panel ? panel->itemKind : ItemKind::None);
}

// Does nothing once isBattleEnded is set. A turn item goes to carryItemArr and waits there with
// curItem still null until a finger lifts it; a bonus goes to bonusItemArr.
void DogFoodLayer::addItem(bool isTurnItem, InitType initType, ItemKind kind) {
    if (isBattleEnded) return;
    ItemSprite* item = ItemSprite::create(false, this, OwnType::Nobody, initType, true, 0, kind, 1, 0, 0);
    if (!item) {
        eng::log("DogFoodLayer::addItem - 아이템 %d 를 만들지 못함", toInt(kind));
        return;
    }
    const float s = getScreenScale();
    eng::Random& random = eng::Random::instance();
    if (isTurnItem) {
        carryItemArr.pushBack(item);
        // The item appears up to 40 to either side of the port and 10 to 50 below it, in scaled
        // units, so it does not sit at the same spot each turn.
        const float dx = 40 * s * random.randomMinus1To1();
        const float dy = -(10 + 40 * random.random01()) * s;
        item->setPosition(portUnit->getPosition() + eng::Vec2(dx, dy));
        if (dogStage->curStage <= 2) item->showLiftArea();
    } else {
        bonusItemArr.pushBack(item);
        // Picks a point from 30 to 80 percent of the width and 35 to 75 percent of the height.
        // modPosMoveArea then clamps it to the band that also limits dragging, so a carrier can
        // reach it.
        const float x = (30 + 50 * random.random01()) * winSize.width / 100;
        const float y = (35 + 40 * random.random01()) * winSize.height / 100;
        item->setPosition(modPosMoveArea(eng::Vec2(x, y)));
    }
    addChild(item, depthAt(item->getPositionY()));
    if (!isTurnItem) playEffectSound("Sound/eff_itemdrop.mp3");
    if (amtPlayer == 1 && bestRecord_Party <= 2 && kind == kHeart) {
        viewDialEff(false, true, textOf("Get it during drag!", "지나는 길에 먹어요!"), 40, 11,
                    item->getPosition() + eng::Vec2(0, 200 * s), 0.2f, 2.0f);
    }
}

void DogFoodLayer::scheDropItem(float) {
    // A bonus left lying blocks further drops until it is collected or the list is otherwise
    // emptied.
    if (!bonusItemArr.empty()) return;
    eng::Random& random = eng::Random::instance();
    // Three of four ticks drop nothing. Of the remaining 25 percent, 12 percent are swords, so a
    // tick with a free field gives a sword about 3 percent of the time and a heart about 22
    // percent.
    if (random.random01() * 100.0f < 75.0f) return;
    addItem(false, InitType::Dropped, random.random01() * 100.0f < 12.0f ? kWoodSword : kHeart);
}

// Every carry ends here, and the order matters. The life is taken before changeTurn counts
// survivors, and the carry fields are reset before it because it may lay out the next item.
void DogFoodLayer::removeCurItem(bool isDelivered) {
    if (!curItem) return;
    if (!isDelivered && curDogScore) curDogScore->adjLife(-1);
    eng::log("DogFoodLayer::removeCurItem - 슬롯 %d, 배달 %d, 남은 생명 %d", curTurn, isDelivered ? 1 : 0,
             curDogScore ? curDogScore->curLife : 0);
    curItem->removeFromParent();
    // The array keeps the item alive after it leaves its parent, so it is erased second and the
    // pointer is cleared right after.
    carryItemArr.eraseObject(curItem);
    curItem = nullptr;
    carryTouchId_ = -1;
    changeTurn();
}

// The point goes to the first panel whose itemKind matches the delivered item, not directly to
// curDogScore. It must run while curItem is still set, as the particle effect starts from the
// item's position.
void DogFoodLayer::plusScoreByKind(ItemKind kind) {
    for (DogScore* panel : dogScoreArr) {
        if (panel->itemKind != kind) continue;
        panel->plusScore();
        if (curItem) viewPtcEff("bprecover", curItem->getPosition(), panel->getPosition(), 0.3f);
        break;
    }
    // plusScore may have just won the stage, in which case no enemy is sent out.
    if (isBattleEnded) return;
    const std::optional<std::size_t> index =
        party_rules::routeIndexFor(dragRoute.size(), eng::Random::instance().random01());
    if (index) {
        // Sends the enemy nearest to a chosen point of the travelled route towards that point. The
        // choice needs the recorded points, so the route is cleared only afterwards.
        const eng::Vec2 point = dragRoute[*index];
        if (UnitSprite* enemy = getClosestEnemy(point)) enemy->takeCurItem_Dog(point, 4.0f);
    }
    dragRoute.clear();
}

bool DogFoodLayer::isSafeDistance(eng::Vec2 p) const {
    return party_rules::isSafe(p, portUnit->getPosition(), moaiUnit->getPosition(), getScreenScale());
}

// A linear search that returns null on an empty field; at equal distances the earlier enemy in the
// list wins.
UnitSprite* DogFoodLayer::getClosestEnemy(eng::Vec2 p) const {
    UnitSprite* closest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (UnitSprite* enemy : enemyUnitArray) {
        const float d = enemy->getPosition().distance(p);
        if (d < best) {
            best = d;
            closest = enemy;
        }
    }
    return closest;
}

// Excess speed is enough for a theft at any distance. Otherwise the item must be outside the
// isSafeDistance zone and nearer to the closest enemy than a reach that depends on that enemy's
// halfWidth. With no enemy there is no theft, even when too fast.
bool DogFoodLayer::isStealItem(bool isTooFast, eng::Vec2 p) {
    UnitSprite* thief = getClosestEnemy(p);
    if (!thief) return false;
    const float s = getScreenScale();
    const bool stolen = isTooFast || (!isSafeDistance(p) && thief->getPosition().distance(p) <
                                                                party_rules::stealReach(thief->halfWidth, s));
    if (!stolen) return false;
    thief->takeCurItem_Dog(p, 5.0f);
    playEffectSound("Sound/eff_set.mp3");
    // Held, as the turn's end below may clear the field.
    const eng::RefPtr<DialogWindow> balloon = thief->sayInBalloon(textOf("It's Mine!", "내꺼다!"));
    // The vector from the thief to the item is how far its balloon will travel with it. It is
    // taken before removeCurItem, after which the field may have changed.
    const eng::Vec2 landing = p - thief->getPosition();
    if (bestRecord_Party <= 1) {
        const char* hint = isTooFast ? textOf("Too Fast!", "너무 빨랐어요!!") : textOf("Too Close!", "너무 가까워요!!");
        viewDialEff(true, true, hint, static_cast<int>(40 * s), 11, eng::Vec2(200 * s, 0.4f * winSize.height), 0.2f,
                    2.0f);
    }
    // This may already start the next turn or end the game, so curItem and the current slot no
    // longer describe the robbed player below.
    removeCurItem(false);
    // Placed once the next turn's banner and the hint are up, where the thief lands.
    keepBalloonClear(balloon.get(), landing, 0);
    return true;
}

void DogFoodLayer::runEnemyDashRandom() {
    if (isBattleEnded || enemyUnitArray.empty() || !curItem) return;
    eng::Random& random = eng::Random::instance();
    const float s = getScreenScale();
    // Values 0 to 34 aim between the Moai and the dragged item, 35 to 69 between the Moai and a
    // random enemy, and the rest near that enemy itself. That makes roughly 35, 35 and 30 percent.
    const int n = static_cast<int>(random.random01() * 100.0f);
    auto anyEnemy = [&] {
        const auto i = static_cast<std::size_t>(random.random01() * static_cast<float>(enemyUnitArray.size()));
        // The index is capped so that a random value of exactly 1 cannot reach past the last
        // enemy. The list is known to be non-empty from the check at the top.
        return enemyUnitArray.at(std::min(i, enemyUnitArray.size() - 1));
    };
    UnitSprite* runner = nullptr;
    eng::Vec2 target;
    if (n <= 34) {
        // With the Moai at (1600, 500) and the item at (800, 300) the midpoint is (1200, 400), and
        // the scatter moves it by up to 300 and 260 scaled units. The runner is the enemy nearest
        // to the scattered point.
        target = (moaiUnit->getPosition() + pos_Drag) / 2 +
                 eng::Vec2(300 * s * random.randomMinus1To1(), 260 * s * random.randomMinus1To1());
        runner = getClosestEnemy(target);
    } else if (n <= 69) {
        runner = anyEnemy();
        target = (moaiUnit->getPosition() + runner->getPosition()) / 2 +
                 eng::Vec2(250 * s * random.randomMinus1To1(), 200 * s * random.randomMinus1To1());
    } else {
        runner = anyEnemy();
        target = runner->getPosition() + eng::Vec2(300 * s * random.randomMinus1To1(), 300 * s * random.randomMinus1To1());
    }
    if (runner) runner->takeCurItem_Dog(modPosMoveArea(target), 2.0f + 3.0f * random.random01());
}

eng::Vec2 DogFoodLayer::modPosMoveArea(eng::Vec2 p) const {
    return party_rules::clampToBand(p, winSize.height, getScreenScale());
}

void DogFoodLayer::killEnemy(UnitSprite* unit) {
    // A unit that left the field meanwhile (a new stage) is not killed twice.
    if (!unit || !enemyUnitArray.contains(unit)) return;
    SaveLayer::viewNormalDamEff(false, unit->getPosition(), 1.0f);
    if (const std::optional<GCCategory> ach = party_rules::swordKillAchievement(unit->unitKind)) {
        send_GameCenter_Msg(*ach, 1);
    }
    // The list and the parent may hold the last references, so this one keeps the unit alive until
    // both have let go.
    const eng::RefPtr<UnitSprite> keep(unit);
    enemyUnitArray.eraseObject(unit);
    unit->removeFromParent();
}

// --- touches -----------------------------------------------------------------------------------------

bool DogFoodLayer::onTouchBegan(eng::Touch* touch, eng::Event* event) {
    // Tested before the isBattleEnded return below, which would otherwise make the button
    // unreachable after the game.
    if (btnHome && btnHome->isTouchInsideWithTouch(touch)) goHome();
    if (!BattleBaseLayer::onTouchBegan(touch, event) || isBattleEnded) return false;
    if (!curItem) {
        for (ItemSprite* item : carryItemArr) {
            if (!item->isVisible() || !item->isTouchInsideArea(touch)) continue;
            curItem = item;
            carryTouchId_ = touch->getId();
            pos_Drag = item->getPosition();
            // Both drag points start at the item. Otherwise the first move would be measured from
            // the last carry's position and could count as too fast.
            pos_DragPrev = pos_Drag;
            break;
        }
    }
    return true;
}

void DogFoodLayer::onTouchMoved(eng::Touch* touch, eng::Event* event) {
    BattleBaseLayer::onTouchMoved(touch, event);
    if (!curItem || touch->getId() != carryTouchId_) return;
    const float s = getScreenScale();
    // Adding the finger's movement, and not jumping to its position, keeps the item at the offset
    // where it was grabbed. The sum is clamped to the band before it is stored.
    pos_Drag = modPosMoveArea(pos_Drag + touch->getDelta());
    curItem->setPosition(pos_Drag);
    // Points closer than the route step to the last stored one are dropped, so a slow drag does
    // not flood the route.
    if (dragRoute.empty() || dragRoute.back().distance(pos_Drag) > party_rules::kRouteStep * s) {
        dragRoute.push_back(pos_Drag);
    }
    collectBonusItems(touch->getLocation());
    if (curItem && party_rules::isTooFast(pos_Drag, pos_DragPrev, isSafeDistance(pos_Drag), s)) {
        isStealItem(true, pos_Drag);
    }
}

void DogFoodLayer::collectBonusItems(eng::Vec2 finger) {
    // The loop erases from bonusItemArr, so it walks a copy, which also keeps each bonus alive
    // until its turn is done.
    const eng::RefVector<ItemSprite> bonuses = bonusItemArr;
    for (ItemSprite* bonus : bonuses) {
        // Pickup is judged by the carried item's position, while the sword below picks its target
        // by the finger's.
        if (!bonus->isTouchInside(pos_Drag)) continue;
        if (bonus->itemKind == kHeart) {
            if (curDogScore) {
                viewPtcEff("bprecover", bonus->getPosition(), curDogScore->getPosition(), 0.3f);
                curDogScore->adjLife(1);
            }
            playEffectSound("Sound/eff_pickup.mp3");
        } else if (bonus->itemKind == kWoodSword) {
            if (UnitSprite* target = getClosestEnemy(finger)) {
                viewPtcEff("bprecover", bonus->getPosition(), target->getPosition(), 0.3f);
                // The enemy may leave the field during the 0.3 s delay. The captured reference
                // keeps the pointer valid, and killEnemy ignores a unit that is no longer listed.
                const eng::RefPtr<UnitSprite> victim(target);
                eng::Node* carrier = eng::Node::create();
                addChild(carrier);
                carrier->runAction(eng::Sequence::create(eng::DelayTime::create(0.3f),
                                                         eng::CallFunc::create([this, victim] { killEnemy(victim.get()); }),
                                                         eng::RemoveSelf::create(), nullptr));
                playEffectSound("Sound/eff_monatt.mp3");
            }
        }
        bonus->removeFromParent();
        bonusItemArr.eraseObject(bonus);
    }
}

void DogFoodLayer::onTouchEnded(eng::Touch* touch, eng::Event* event) {
    BattleBaseLayer::onTouchEnded(touch, event);
    if (!curItem || touch->getId() != carryTouchId_) return;
    releaseCurItem();
}

void DogFoodLayer::onTouchCancelled(eng::Touch* touch, eng::Event* event) { onTouchEnded(touch, event); }

void DogFoodLayer::releaseCurItem() {
    const float s = getScreenScale();
    if (party_rules::isDelivered(curItem->getPosition(), moaiUnit->getPosition(), s)) {
        // Scoring comes first because it decides whether isBattleEnded is set, which the praise
        // below depends on, and because it still needs curItem.
        plusScoreByKind(curItem->itemKind);
        moaiUnit->run_LvUP_pose();
        // The delivery that wins the stage is praised by the victory banner, which would lie
        // over the balloon; the others by the Moai.
        if (!isBattleEnded) moaiUnit->sayInBalloon(textOf("NICE!", "잘했쓰!"));
        moaiUnit->deliveryEff();
        removeCurItem(true);
        playEffectSound("Sound/eff_pickup.mp3");
        return;
    }
    DialogWindow* balloon = viewBalloonMsg(textOf("FAIL!", "실패!"), kZFailBalloon,
                                           curItem->getPosition() + eng::Vec2(0, 180 * s), 0.5f, 0.3f, 0.5f);
    removeCurItem(false);
    // Moved only after removeCurItem, so that a banner raised for the next turn is among the
    // things the balloon avoids.
    keepBalloonClear(balloon, eng::Vec2::ZERO, kBalloonJump * s);
    playEffectSound("Sound/eff_dung1.mp3");
}

void DogFoodLayer::goHome() {
    if (isGoingHome_) return;
    eng::Scene* menu = SceneRegistry::make<SceneTarget::MainMenu>();
    if (!menu) {
        eng::log("DogFoodLayer::goHome - 메인 메뉴를 만들지 못함");
        return;
    }
    // Set only once the menu exists, so a failed attempt can be repeated by another touch, while
    // touches during the one-second fade start no second change.
    isGoingHome_ = true;
    eng::Director::getInstance()->replaceScene(eng::TransitionFade::create(1.0f, menu, eng::Color3B::BLACK));
}
