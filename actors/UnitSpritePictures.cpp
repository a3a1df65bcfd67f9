// The unit's pictures: skeleton, variant attachments, motion mixes, HP bar and the fades
// that bring a unit in.
#include "actors/SpineEquip.h"
#include "actors/SpineMixTable.h"
#include "actors/UnitSprite.h"
#include "engine/Actions.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/skeleton/SkeletonNode.h"

namespace {

constexpr const char* kBarFrame = "UI/BattleUI/monhp_base.png";
constexpr const char* kBarTrail = "UI/BattleUI/des_bar_tile.png";
constexpr const char* kFillExp = "UI/BattleUI/exp_bar_tile.png";
constexpr const char* kFillHero = "UI/BattleUI/herohp_bar_tile.png";
constexpr const char* kFillEnemy = "UI/BattleUI/monhp_bar_tile.png";

// Tag of the delayed end of an appearance on the action node.
constexpr int kAppearEndTag = 9901;

// A bar piece at opacity 0 at a z of the unit.
eng::Sprite* makeBarPiece(eng::Node* unit, const char* file, eng::Vec2 anchor, eng::Vec2 position, int z) {
    eng::Sprite* piece = eng::Sprite::create(file);
    piece->setOpacity(0);
    piece->setAnchorPoint(anchor);
    piece->setPosition(position);
    unit->addChild(piece, z);
    return piece;
}

}  // namespace

// The order matters: the skeleton must exist before its mixes are set, and the bars before they
// are faded and scaled. The half appearance stops at fadeToMiddle, which does not lead to
// creatingComplete, so is_Created waits for a later fadeToFull.
void UnitSprite::buildPictures() {
    attachSpineData();
    setMix_Spine();
    addUI_HPBar();
    if (isHalfAppear) {
        fadeToMiddle();
    } else {
        fadeToFull();
    }
    scaleShadowAndBars();
    if (btType == BtType::Party) {
        for (eng::Sprite* piece : barPieces()) piece->setVisible(false);
        // The bars are still built for a party unit, so code that uses the pieces finds them; they
        // are just hidden and marked as off.
        isBarOff = true;
    }
}

void UnitSprite::attachSpineData() {
    // A single space means there is no folder to load from. The return comes before the removal
    // below, so a skeleton already attached stays.
    if (str_Folder == " ") {
        eng::log("UnitSprite::attachSpineData -  str_Folder: %s, kind : %d", str_Folder.c_str(), unitKind);
        return;
    }
    // A repeated call replaces the old skeleton instead of stacking a second one under the same
    // tag.
    if (getChildByTag(kSkeletonTag)) removeChildByTag(kSkeletonTag, true);
    skell_Node = nullptr;

    const std::string folder = "ObbImg2/Character/" + str_Folder;
    const std::string json = folder + "/skeleton.json";
    const std::string atlas = folder + "/skeleton.atlas";
    eng::log("UnitSprite::attachSpineData -  %s, %s , %f", json.c_str(), atlas.c_str(), static_cast<double>(spineScale));
    skell_Node = eng::SkeletonNode::create(json, atlas, spineScale);
    // Missing files give a stand-in, which the unit runs with.
    if (skell_Node->isStandIn()) {
        eng::log("UnitSprite::attachSpineData - skell_Node 세팅 싪패 - NULL 임");
    } else {
        eng::log("UnitSprite::attachSpineData - skell_Node 세팅 성공");
    }
    skell_Node->setScale(skell_Node->getScale() * screenScale);
    // Taken after the screen scale is applied. The face cut multiplies this value and a rebirth
    // grows back to it, so a later change to the normal size must update it too.
    spineBaseScale = skell_Node->getScale();
    settingSpineEquip();
    // Starts unseen, so that the fades of buildPictures have something to bring in.
    skell_Node->setOpacity(0);
    addChild(skell_Node, 2, kSkeletonTag);
    // A player unit faces right and every other unit left.
    skell_Node->setFlipX(isParty != isArtRight);
    // Without its art the unit shows its kind and its side: the player's blue, the rest red.
    skell_Node->setStandInIdentity(str_Name, isParty ? eng::Color3B(120, 180, 255) : eng::Color3B(255, 130, 120), isArtRight);
}

void UnitSprite::settingSpineEquip() {
    if (!skell_Node) return;
    for (const SlotAttachment& a : spineEquipOf(unitKind)) skell_Node->setAttachment(a.slot, a.attachment);
}

void UnitSprite::setMix_Spine() {
    if (!skell_Node) return;
    // The list depends on str_SkillAni, so that name must be set before the pictures are built.
    for (const MotionMix& mix : unitMotionMixes(str_SkillAni)) skell_Node->setMix(mix.from, mix.to, kUnitMixDuration);
}

void UnitSprite::addUI_HPBar() {
    const float s = screenScale;
    const eng::Vec2 framePos(-44 * s, static_cast<float>(bodyHeight));
    hpBar_Base = makeBarPiece(this, kBarFrame, eng::Vec2(0, 0), framePos, 4);
    // A player's fill grows to the right from the frame's left end, an enemy's to the left
    // from its right end.
    const eng::Vec2 anchor = isParty ? eng::Vec2(0, 0) : eng::Vec2(1, 0);
    // At s = 1 the frame starts at x = -44, so a player's fill starts at -40 and an enemy's ends
    // at 40, at equal distances from the unit's middle.
    const eng::Vec2 fillPos = framePos + (isParty ? eng::Vec2(4 * s, 4 * s) : eng::Vec2(84 * s, 4 * s));
    hpBar_Trail = makeBarPiece(this, kBarTrail, anchor, fillPos, 5);
    const char* fill = isParty ? (isExpBar ? kFillExp : kFillHero) : kFillEnemy;
    hpBar_Fill = makeBarPiece(this, fill, anchor, fillPos, 6);
    hp_Shown = curHP;
}

void UnitSprite::scaleShadowAndBars() {
    const float s = screenScale;
    if (shadowSpr) {
        shadowSpr->setScale(static_cast<float>(static_cast<double>(spineScale) * 2 * shadowScale * s));
    }
    for (eng::Sprite* piece : barPieces()) {
        if (piece) piece->setScale(2 * s);
    }
    // Must follow the loop, which sets both axes to 2 * s; this replaces the width and leaves the
    // height. The 80 equals the distance between the two fill anchors, 4 and 84.
    if (hpBar_Fill) hpBar_Fill->setScaleX(80 * s);
}

std::array<eng::Sprite*, 3> UnitSprite::barPieces() const { return {hpBar_Base, hpBar_Trail, hpBar_Fill}; }

void UnitSprite::stopPieceActions() {
    for (eng::Node* piece : {static_cast<eng::Node*>(shadowSpr), static_cast<eng::Node*>(skell_Node)}) {
        if (piece) piece->stopAllActions();
    }
    for (eng::Sprite* piece : barPieces()) {
        if (piece) piece->stopAllActions();
    }
    // Without this, the end of an earlier fade could call creatingComplete in the middle of a new
    // one and jump to full opacity. It goes by tag, so other actions on the node continue.
    if (actionNode) actionNode->stopActionByTag(kAppearEndTag);
}

void UnitSprite::fadeToMiddle() {
    if (shadowSpr) shadowSpr->runAction(eng::FadeIn::create(0.5f));
    if (skell_Node) {
        skell_Node->setOpacityModifiesColor(false);
        // 127 is about half of 255, and the bars likewise go to half of their own barOpacity: 200
        // gives 100.
        skell_Node->runAction(eng::FadeTo::create(0.5f, 127));
    }
    for (eng::Sprite* piece : barPieces()) {
        if (piece) piece->runAction(eng::FadeTo::create(0.5f, static_cast<uint8_t>(barOpacity / 2)));
    }
}

// A half-shown unit has half the way left, so half the time keeps the same pace.
void UnitSprite::fadeToFull() { fadeToFull(isHalfAppear ? 0.5f : 1.0f); }

void UnitSprite::fadeToFull(float t) {
    stopPieceActions();
    if (skell_Node) skell_Node->setOpacityModifiesColor(true);
    // No time means no fade: the end values are set at once and no delayed end is queued.
    if (t <= 0) {
        creatingComplete();
        return;
    }
    if (shadowSpr) shadowSpr->runAction(eng::FadeIn::create(t));
    if (skell_Node) skell_Node->runAction(eng::FadeTo::create(t, 255));
    for (eng::Sprite* piece : barPieces()) {
        if (piece) piece->runAction(eng::FadeTo::create(t, static_cast<uint8_t>(barOpacity)));
    }
    // The end runs on the unit's own action node, so a unit without a skeleton completes too.
    eng::Action* end = eng::Sequence::create(eng::DelayTime::create(t), eng::CallFunc::create([this] { creatingComplete(); }), nullptr);
    end->setTag(kAppearEndTag);
    actionNode->runAction(end);
}

// Cancels a running appearance together with its queued creatingComplete, which would otherwise
// still run during the portrait. is_Created is not set here.
void UnitSprite::fadeToFull_AtOnce_ForFaceCut() {
    stopPieceActions();
    if (shadowSpr) shadowSpr->setVisible(false);
    if (skell_Node) {
        skell_Node->setOpacityModifiesColor(true);
        skell_Node->setOpacity(255);
        skell_Node->setVisible(true);
    }
    for (eng::Sprite* piece : barPieces()) {
        if (piece) piece->setVisible(false);
    }
}

void UnitSprite::creatingComplete() {
    for (eng::Sprite* piece : barPieces()) {
        // Sets the end values outright, because fadeToFull with no time comes here without having
        // run a fade.
        if (piece) piece->setOpacity(static_cast<uint8_t>(barOpacity));
    }
    if (skell_Node) skell_Node->setOpacity(255);
    if (shadowSpr) shadowSpr->setOpacity(255);
    is_Created = true;
}
