// Placeholder: filled by its topic.
#include "battle/lane/BattleLayer.h"

bool BattleLayer::onTouchBegan(eng::Touch* touch, eng::Event* event) { return BattleBaseLayer::onTouchBegan(touch, event); }
void BattleLayer::onTouchMoved(eng::Touch*, eng::Event*) {}
void BattleLayer::onTouchEnded(eng::Touch*, eng::Event*) {}
bool BattleLayer::isTouchInsideInSummonIcon(const SummonIconSprite*, eng::Vec2) const { return false; }
bool BattleLayer::isTouchDropItem(const ItemSprite*, const eng::Touch*) const { return false; }
bool BattleLayer::isTouchPicketMenu(const eng::Sprite*, const eng::Touch*) const { return false; }
