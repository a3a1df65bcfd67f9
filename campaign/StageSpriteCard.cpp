// The stage card of the region map: plate, stage number, enemy level, progress stars,
// its touch looks and its fades.
#include <string>

#include "campaign/StageSprite.h"
#include "engine/Actions.h"
#include "engine/LabelAtlas.h"
#include "engine/LabelBMFont.h"
#include "engine/Log.h"
#include "engine/audio/AudioEngine.h"
#include "engine/skeleton/SkeletonNode.h"
#include "state/records/StageData_MEM.h"
#include "state/screens/SaveLayer.h"

namespace {

// Creates the card's nodes once, places them by the screen scale and afterwards changes only
// scale, rotation and opacity. The plate lies at the back, then the number, the level labels and
// the stars. A node that cannot be made is logged and stays null, and the rest of the card is
// still built, so the fades test each pointer. Opacity is set part by part and not on the card as
// a whole, because locked parts and level labels have different upper limits.
constexpr const char* kNumberFont = "UI/ImgFont/damageFont_b-ipadhd.png";
constexpr const char* kLevelFont = "UI/ImgFont/num_nor_yel-ipadhd.png";
constexpr const char* kCaptionFont = "Font/bf_fhd.fnt";

const eng::Color3B kLockedTint(120, 120, 255);
const eng::Color3B kCaptionColour(255, 194, 30);

// Places of the four stars, in units of the screen scale.
constexpr float kStarX[4] = {-48, -16, 16, 48};
constexpr float kStarY = -56;

// Heights of the stage number, in units of the screen scale: on a locked card, on an open one,
// and on an open one whose plate is its stand-in, a disc smaller than the art's plate, under
// whose top "10" would reach at the art's height.
constexpr float kLockedNumberY = 20;
constexpr float kOpenNumberY = 44;
constexpr float kOpenNumberOnDiscY = 36;

}  // namespace

void StageSprite::addBG() {
    const bool locked = isLocked();
    const float s = metrics.scale;
    // An open card's plate is slightly larger than a locked one's: at screen scale 0.5 the factors
    // come to 0.65 and 0.6.
    const float plateScale = static_cast<float>((locked ? 1.2 : 1.3) * static_cast<double>(s));
    const std::string file = kCardSkeleton;
    bgSpine = eng::SkeletonNode::create(file + ".json", file + ".atlas", plateScale);
    if (bgSpine) {
        bgSpine->setAttachment("imgkind", "menu_01");
        bgSpine->setAttachment("bg_dn", "bg_st_00");
        bgSpine->setAttachment("bg_up", "bg_st_01");
        bgSpine->setColor(locked ? kLockedTint : eng::Color3B::WHITE);
        bgSpine->setAnimation(0, "on", true);
        addChild(bgSpine, 0);
    } else {
        eng::log("StageSprite::addBG 에서 bgSpine 초기화 실패!");
    }

    // Stage numbers are stored from zero and shown from one, so stage 9 reads "10", the one number
    // here with two digits.
    lbStageNo = eng::LabelAtlas::create(std::to_string(stageData->stageNo + 1), kNumberFont, 64, 80, '0');
    if (lbStageNo) {
        lbStageNo->setScale(s);
        lbStageNo->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        // Drawn without its picture, the number stands in the middle of the card, not at the left
        // of its cells, where "10" would reach over the plate's edge.
        lbStageNo->setStandInAlignment(eng::TextHAlignment::Center);
        const bool onDisc = bgSpine && bgSpine->isStandIn();
        lbStageNo->setPosition(0, (locked ? kLockedNumberY : onDisc ? kOpenNumberOnDiscY : kOpenNumberY) * s);
        if (locked) lbStageNo->setOpacity(kLockedOpacity);
        addChild(lbStageNo, 1);
    } else {
        eng::log("StageSprite::addBG 에서 lbStageNo 초기화 실패!");
    }
    // A locked card ends here, so both level labels stay null and the fades pass over them.
    if (locked) return;

    lb_Txt_MonLv = eng::LabelBMFont::create("Lv", kCaptionFont);
    if (lb_Txt_MonLv) {
        lb_Txt_MonLv->setScale(0.6f * s);
        lb_Txt_MonLv->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        lb_Txt_MonLv->setColor(kCaptionColour);
        lb_Txt_MonLv->setPosition(-40 * s, -16 * s);
        lb_Txt_MonLv->setOpacity(kLevelOpacity);
        addChild(lb_Txt_MonLv, 2);
    } else {
        eng::log("StageSprite::addBG 에서 lb_Txt_MonLv 초기화 실패!");
    }
    // The level is worked out from the progress at this moment; the label does not follow later
    // changes of the record.
    lb_Amt_MonLv = eng::LabelAtlas::create(std::to_string(monLvFor(stageData->prog)), kLevelFont, 28, 36, '0');
    if (lb_Amt_MonLv) {
        lb_Amt_MonLv->setScale(s);
        lb_Amt_MonLv->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        lb_Amt_MonLv->setPosition(32 * s, -12 * s);
        lb_Amt_MonLv->setOpacity(kLevelOpacity);
        addChild(lb_Amt_MonLv, 3);
    } else {
        eng::log("StageSprite::addBG 에서 lb_Amt_MonLv 초기화 실패!");
    }
}

void StageSprite::addStarSpr() {
    const float s = metrics.scale;
    for (int n = 1; n <= 4; ++n) {
        // Star n is filled when the progress is greater than n, as progress 1 merely means open.
        // Progress 3 fills stars 1 and 2, and progress 5 fills all four.
        eng::Sprite* star = eng::Sprite::create(stageData->prog > n ? kStarFilled : kStarEmpty);
        starSpr[n - 1] = star;
        if (!star) {
            eng::log("StageSprite::addStarSpr 에서 starSpr_%d 초기화 실패!", n);
            continue;
        }
        star->setScale(s);
        star->setPosition(kStarX[n - 1] * s, kStarY * s);
        if (isLocked()) star->setOpacity(kLockedOpacity);
        // The stars take the orders 4 to 7, above the level number at 3.
        addChild(star, 3 + n);
    }
}

// The scales are absolute and the last is 1.0, so the card returns to its normal size even when
// pulses overlap, which can happen because a moving finger starts one with each move over the
// card.
void StageSprite::activeByTouch() {
    runAction(eng::Sequence::create(eng::ScaleTo::create(0.08f, 1.05f), eng::ScaleTo::create(0.1f, 0.95f),
                                    eng::ScaleTo::create(0.2f, 1.0f), nullptr));
}

// Two sequences run side by side, one for scale and one for rotation. Each lasts 0.38 seconds, so
// the card is back at scale 1.0 and angle 0 at the same moment.
void StageSprite::selectedByTouch() {
    runAction(eng::Sequence::create(eng::ScaleTo::create(0.08f, 1.05f), eng::DelayTime::create(0.1f),
                                    eng::ScaleTo::create(0.2f, 1.0f), nullptr));
    runAction(eng::Sequence::create(eng::RotateTo::create(0.08f, -15), eng::RotateTo::create(0.1f, 20),
                                    eng::RotateTo::create(0.2f, 0), nullptr));
    if (ownerLayer && ownerLayer->isEffOn) ownerLayer->getAudioEngine()->playEffect(kChosenSound);
}

// --- fades -------------------------------------------------------------------------------------------------

uint8_t StageSprite::plateOpacity(int opacity) const {
    // The request is first brought into 0 to 255, which also makes the narrowing cast below exact.
    // Then the locked limit applies: 255 gives 140 on a locked card, while 100 stays 100 and -5
    // becomes 0.
    int o = opacity < 0 ? 0 : opacity > 255 ? 255 : opacity;
    if (isLocked() && o > kLockedOpacity) o = kLockedOpacity;
    return static_cast<uint8_t>(o);
}

// Requests of 250 or more give 250, and lower ones take the plate's value: 255 becomes 250, while
// 200 stays 200.
uint8_t StageSprite::levelOpacity(uint8_t plate, int asked) {
    return asked >= kLevelOpacity ? static_cast<uint8_t>(kLevelOpacity) : plate;
}

void StageSprite::FadeSet(int opacity) {
    const uint8_t plate = plateOpacity(opacity);
    eng::Node* parts[] = {bgSpine, lbStageNo, starSpr[0], starSpr[1], starSpr[2], starSpr[3]};
    for (eng::Node* part : parts) {
        if (part) part->setOpacity(plate);
    }
    // The two labels have different types, so both are cast to the node type to share one list.
    for (eng::Node* label : {static_cast<eng::Node*>(lb_Txt_MonLv), static_cast<eng::Node*>(lb_Amt_MonLv)}) {
        if (label) label->setOpacity(levelOpacity(plate, opacity));
    }
}

// Starts from whatever opacity each part has now; a caller that wants a fade from nothing calls
// FadeSet(0) first.
void StageSprite::FadeTo(int opacity, float seconds) {
    const uint8_t plate = plateOpacity(opacity);
    eng::Node* parts[] = {bgSpine, lbStageNo, starSpr[0], starSpr[1], starSpr[2], starSpr[3]};
    for (eng::Node* part : parts) {
        // Each part gets an action of its own, since a running action belongs to one node.
        if (part) part->runAction(eng::FadeTo::create(seconds, plate));
    }
    for (eng::Node* label : {static_cast<eng::Node*>(lb_Txt_MonLv), static_cast<eng::Node*>(lb_Amt_MonLv)}) {
        if (label) label->runAction(eng::FadeTo::create(seconds, levelOpacity(plate, opacity)));
    }
}
