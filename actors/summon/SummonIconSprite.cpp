// Summon icons: creation from a card, the parts of the icon, and its looks as a list icon (name and
// badge, selection frame, lift fades, glide).
#include "actors/summon/SummonIconSprite.h"

#include <string>

#include "actors/UnitSprite.h"
#include "actors/summon/SummonIconRules.h"
#include "app/ScreenMetrics.h"
#include "content/roster/ElementBadge.h"
#include "content/roster/SummonIconPictures.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/LabelAtlas.h"
#include "engine/LabelBMFont.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "state/screens/SaveLayer.h"

namespace {

constexpr const char* kIconFolder = "ObbImg/SumIcon/Fhd/";
// The tag lets the blink be stopped without touching other actions on the frame.
constexpr int kBlinkTag = 7301;

// A part of the icon: a picture at the screen scale, placed and added at its z.
eng::Sprite* addPart(eng::Node* icon, const std::string& file, eng::Vec2 anchor, eng::Vec2 position, float scale,
                     uint8_t opacity, int z) {
    // Siblings draw in order of z, so a higher z covers a lower one.
    eng::Sprite* part = eng::Sprite::create(file);
    part->setAnchorPoint(anchor);
    part->setPosition(position);
    part->setScale(scale);
    part->setOpacity(opacity);
    icon->addChild(part, z);
    return part;
}

}  // namespace

// The icon comes back autoreleased, so the caller must add it to a parent or retain it to keep it.
SummonIconSprite* SummonIconSprite::create(CardData_MEM* card, SaveLayer* owner, bool isParty) {
    return eng::createAutoreleased<SummonIconSprite>(card, owner, isParty);
}

// Builds an icon from a unit kind alone, through a fresh card. With no owner layer the unit's name
// is read in English, and the icon belongs to the enemy side.
SummonIconSprite* SummonIconSprite::createWithDummy(UnitKind kind) {
    CardData_MEM* card = CardData_MEM::create();
    card->unitKind = toInt(kind);
    eng::log("SummonIconSprite::createWithDummy - tCardMem->kind : %d ", card->unitKind);
    return create(card, nullptr, false);
}

bool SummonIconSprite::init(CardData_MEM* card, SaveLayer* owner, bool party) {
    if (!eng::Node::init()) return false;
    if (!card) {
        eng::log("SummonIconSprite::create - 카드가 NULL");
        return false;
    }
    cardMEM = card;
    ownerLayer = owner;
    isParty = party;
    const ScreenMetrics metrics = ScreenMetrics::fromVisibleSize(eng::Director::getInstance()->getVisibleSize());
    winSize = metrics.winSize;
    screenScale = metrics.scale;
    isWide = metrics.wide;

    const LangType lang = owner ? toLangType(owner->languageType) : LangType::English;
    // This display unit serves only as a source of values: name, fixed flag, cooldown and cost are
    // copied from it and it is not added to the icon. Without it the icon has no data, so init
    // fails.
    UnitSprite* read = UnitSprite::create(true, card, 1, lang, BtType::DisplayOnly, nullptr, 0,
                                          static_cast<UnitKind>(card->unitKind), 0, 0, true, false, false);
    if (!read) return false;
    isFixed = read->isFixed;
    sec_CoolTime = read->sec_CoolTime;
    // The countdown runs in hundredths of a second, the unit tickCoolCount works in: 5 seconds
    // become 500.
    cnt_CoolTime = sec_CoolTime * 100;
    cost_BP = read->cost_BP;
    btSpdMulti = 1.0f;

    // The pixel format applies to textures loaded from now on, so it has to be set before the
    // parts are created. It is not set back here.
    eng::Director::getInstance()->setDefaultPixelFormat(eng::PixelFormat::RGBA4444);
    addParts(read->str_Name);
    addCostLabel();
    isReady = true;
    // The three overlays exist only after addParts, so they are hidden here; the fusion mark is
    // already hidden there.
    spr_CoolCover->setVisible(false);
    spr_Select->setVisible(false);
    spr_CoolShade->setVisible(false);
    // With cascading on, a fade of the whole icon also reaches its parts.
    setCascadeOpacityEnabled(true);
    return true;
}

// Builds the stack from back to front: portrait 0, cost plate 2, cost digits 4 (added by
// addCostLabel), fix sign 8, cooldown cover 9, shade 10, selection frame 11, fusion mark 12.
// isFixed and screenScale must be set beforehand.
void SummonIconSprite::addParts(const std::string& unitName) {
    const float s = screenScale;
    const eng::Vec2 bottom(0.5f, 0.0f);
    const std::string folder = kIconFolder;
    spr_Icon = addPart(this, summonIconPicture(cardMEM->unitKind), bottom, eng::Vec2(0, 0), s, 255, 0);
    spr_Icon->setStandInName(unitName);  // without the portrait, the icon names its unit
    spr_CostWin = addPart(this, folder + "si_costwin.png", bottom, eng::Vec2(64 * s, 16 * s), s, 255, 2);
    spr_FixSign = addPart(this, folder + (isFixed ? "sign_fixyes.png" : "sign_fixno.png"), eng::Vec2(0.5f, 0.5f),
                          eng::Vec2(76 * s, 112 * s), 1.2f * s, 160, 8);
    // Cover and shade use the same picture, tinted black at opacity 100, so the portrait shows
    // through. They are separate nodes and can be shown independently.
    spr_CoolCover = addPart(this, folder + "si_Inact.png", bottom, eng::Vec2(0, 0), s, 100, 9);
    spr_CoolCover->setColor(eng::Color3B::BLACK);
    spr_Select = addPart(this, folder + "si_select.png", bottom, eng::Vec2(0, 0), s, 255, 11);
    spr_Select->setBlendFunc(eng::BlendFunc::ADDITIVE);
    spr_CoolShade = addPart(this, folder + "si_Inact.png", bottom, eng::Vec2(0, 0), s, 100, 10);
    spr_CoolShade->setColor(eng::Color3B::BLACK);
    spr_FusionMark = addPart(this, "UI/BattleReadyUI/readyfusion.png", eng::Vec2(0.5f, 0.5f), eng::Vec2(0, 80 * s), s, 255, 12);
    spr_FusionMark->setVisible(false);
}

void SummonIconSprite::addCostLabel() {
    const float s = screenScale;
    lb_Cost = eng::LabelAtlas::create(std::to_string(cost_BP), "UI/ImgFont/num_nor_wh-ipadhd.png", 28, 36, '0');
    lb_Cost->setAnchorPoint(eng::Vec2(1.0f, 0.0f));
    // The label is anchored at its right edge, so the edge shifts with the digit count to stay
    // over the plate at 64. At 28 a digit, one digit spans 52 to 80 and two span 36 to 92, before
    // scaling.
    lb_Cost->setPosition(eng::Vec2((cost_BP > 9 ? 92.0f : 80.0f) * s, 24 * s));
    lb_Cost->setScale(s);
    addChild(lb_Cost, 4);
    setCostColourBySideBP();
}

// Adds the name below the icon and the element badge at its side. Neither is kept in a field, so a
// second call would stack another pair. The name is read in English whatever the owner's language.
void SummonIconSprite::viewOnName() {
    const float s = screenScale;
    UnitSprite* read = UnitSprite::create(true, cardMEM, 1, LangType::English, BtType::DisplayOnly, nullptr, 0,
                                          static_cast<UnitKind>(cardMEM->unitKind), 0, 0, false, false, false);
    if (!read) return;
    auto* name = eng::LabelBMFont::create(read->str_Name, isWide ? "Font/bf_fhd.fnt" : "Font/bf_hd.fnt");
    // Wide screens load the larger font and draw it at half scale.
    name->setScale(isWide ? 0.5f * s : s);
    name->setAnchorPoint(eng::Vec2(0.5f, 0.0f));
    name->setColor(eng::Color3B(246, 244, 222));
    name->setPosition(eng::Vec2(0, -28 * s));
    name->setOpacity(220);
    addChild(name, 1);

    auto* badge = eng::Sprite::create(elementBadgePicture(read->eleType));
    badge->setOpacity(200);
    badge->setScale(1.2f * s);
    badge->setPosition(eng::Vec2(80 * s, 40 * s));
    addChild(badge, 1);
}

void SummonIconSprite::viewOn_SelectMode() {
    spr_Select->setVisible(true);
    // Stopping the old blink first keeps repeated calls from running several at once. One cycle
    // lasts 0.4 s.
    spr_Select->stopAllActionsByTag(kBlinkTag);
    eng::Action* blink = eng::RepeatForever::create(
        eng::Sequence::create(eng::FadeIn::create(0.2f), eng::FadeOut::create(0.2f), nullptr));
    blink->setTag(kBlinkTag);
    spr_Select->runAction(blink);
}

void SummonIconSprite::viewOff_SelectMode() {
    spr_Select->stopAllActionsByTag(kBlinkTag);
    spr_Select->setVisible(false);
}

// Shows a steady frame instead of the blinking one. The blink has to stop first, or it would
// overwrite the opacity of 210 set below.
void SummonIconSprite::viewOn_Choose() {
    spr_Select->stopAllActionsByTag(kBlinkTag);
    spr_Select->setVisible(true);
    spr_Select->setOpacity(210);
}

void SummonIconSprite::viewOff_Choose() {
    spr_Select->setVisible(false);
    spr_Select->setOpacity(255);
}

void SummonIconSprite::viewOff_noBPCover() {
    isNoBP = false;
    lb_Cost->setColor(eng::Color3B::WHITE);
}

// Removes the whole cost display, plate and digits, and leaves the fix sign showing;
// viewOff_noBPCover only turns the digits white again.
void SummonIconSprite::viewOff_allBP() {
    isNoBP = false;
    spr_CostWin->setVisible(false);
    lb_Cost->setVisible(false);
    spr_FixSign->setVisible(true);
}

void SummonIconSprite::fadeToLiftUp() { fadeToOpacity(150); }

void SummonIconSprite::fadeToLiftDown() {
    fadeToOpacity(255);
    // The fix sign rests at 160, its opacity from addParts, so this must follow the call above,
    // which sets it to 255 with the rest.
    spr_FixSign->setOpacity(160);
}

// Takes effect at once, without an action, and leaves overlays, name and badge alone. The value
// must lie within 0 to 255 to survive the cast.
void SummonIconSprite::fadeToOpacity(int opacity) {
    const auto a = static_cast<uint8_t>(opacity);
    spr_CostWin->setOpacity(a);
    lb_Cost->setOpacity(a);
    spr_Icon->setOpacity(a);
    spr_FixSign->setOpacity(a);
}

// Each call moves the icon one step toward pos_Dst, each axis with its own thresholds: from (0, 0)
// to (20, 9) the first step lands on (4, 3). Once there, further calls leave it in place.
void SummonIconSprite::frameDraw() {
    eng::Vec2 p = getPosition();
    p.x = summon_rules::glideX(p.x, pos_Dst.x);
    p.y = summon_rules::glideY(p.y, pos_Dst.y);
    setPosition(p);
}
