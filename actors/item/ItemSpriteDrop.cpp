// An item's drop with its spin and bounce, its landing, and the lift-area ring of the party game.
#include "actors/BattleField.h"
#include "actors/item/ItemSprite.h"
#include "engine/Actions.h"
#include "engine/Log.h"
#include "engine/RefPtr.h"
#include "engine/Random.h"

void ItemSprite::startDropAnimation() {
    const float s = screenScale;
    // The two low random bits pick one of four heights, 200, 212, 224 or 236 times the scale, cut
    // to whole units.
    const float h = static_cast<float>(
        static_cast<int32_t>((200.0f + 12.0f * static_cast<float>(eng::Random::instance().arc4random() & 3u)) * s));
    // The scale cancels out, so the fall takes about as long on any screen: 1.0 second from the
    // lowest height, 1.18 from the highest.
    const float fallSeconds = h * 0.02f / (4.0f * s);

    imgItem->setBlendFunc(eng::BlendFunc::ADDITIVE);
    // The three parts run together and the longest lasts 0.5 seconds, which sets when the nudge
    // begins.
    auto* rise = eng::Spawn::create(eng::EaseOut::create(eng::MoveBy::create(0.5f, eng::Vec2(0, h)), 4.0f),
                                    eng::RotateBy::create(0.45f, 720.0f),
                                    eng::Sequence::create(eng::FadeTo::create(0.2f, 200), eng::FadeTo::create(0.3f, 255), nullptr),
                                    nullptr);
    // After rising h, the picture drops 8 x scale here and h - 2 in the fall, so at scale 1 it
    // rests 6 units below where it started.
    auto* nudge = eng::MoveBy::create(0.01f, eng::Vec2(0, -8.0f * s));
    auto* normalBlend = eng::CallFunc::create([this] { imgItem->setBlendFunc(eng::BlendFunc::NORMAL); });
    // The shadow starts to appear halfway through the fall. The wait runs on the picture, the fade
    // on the shadow.
    auto* fall = eng::Spawn::create(
        eng::EaseBounceOut::create(eng::MoveBy::create(fallSeconds, eng::Vec2(0, -(h - 2.0f)))),
        eng::Sequence::create(eng::DelayTime::create(fallSeconds / 2),
                              eng::CallFunc::create([this] { shadow->runAction(eng::FadeTo::create(0.2f, 200)); }), nullptr),
        nullptr);
    auto* land = eng::CallFunc::create([this] { dropAniComplete(); });
    imgItem->runAction(eng::Sequence::create(rise, nudge, normalBlend, fall, land, nullptr));
}

void ItemSprite::dropAniComplete() {
    // Cleared before the early returns, so an item that stays on the field also counts as landed.
    isDropping = false;
    if (!battleLayer || ownType == OwnType::Nobody) return;
    // Gold waits on the field for a tap, except in versus.
    if (!battleLayer->isVSMode() && itemKind == ItemKind::Gold) return;
    // Collecting may take the item off the field while this runs.
    const eng::RefPtr<ItemSprite> keep(this);
    battleLayer->getDropItem(this);
}

void ItemSprite::showLiftArea() {
    const float s = screenScale;
    auto* ring = eng::Sprite::create("UI/DogFood/liftarea.png");
    ring->setScale(s);
    ring->setBlendFunc(eng::BlendFunc::ADDITIVE);
    ring->setOpacity(0);
    ring->runAction(eng::RepeatForever::create(eng::RotateBy::create(7.0f, 360.0f)));
    addChild(ring, -1);
    const float width = ring->getContentSize().width;
    // The target is an absolute scale: a picture 420 wide at screen scale 1 grows to 2.0, which is
    // 840 across. A width of zero falls back to the plain scale instead of dividing by it.
    const float grown = width > 0 ? 840.0f * s / width : s;
    // After 2.8 seconds the ring is handed to spr_Complete. Its rotation repeats forever and ends
    // only with that removal.
    ring->runAction(eng::Sequence::create(
        eng::Spawn::create(eng::ScaleTo::create(0.5f, grown), eng::FadeTo::create(0.5f, 180), nullptr),
        eng::DelayTime::create(1.0f), eng::FadeTo::create(1.3f, 0),
        eng::CallFuncN::create([this](eng::Node* node) { spr_Complete(node); }), nullptr));
}

void ItemSprite::spr_Complete(eng::Node* node) {
    eng::log("ItemSprite::spr_CompleteHandler 호출");
    if (node && node->getParent() == this) removeChild(node, true);
}
