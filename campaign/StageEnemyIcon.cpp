/*
 * Builds a small unit picture out of sprites, using the roster data of one kind. Creation adds the
 * portrait and the fixed-unit sign; the name and element badge come only with viewOnName, which
 * reuses the scale and width class stored at creation. Positions are relative to the foot of the
 * portrait, which is the node's origin.
 */
#include "campaign/StageEnemyIcon.h"

#include "app/ScreenMetrics.h"
#include "content/roster/ElementBadge.h"
#include "content/roster/SummonIconPictures.h"
#include "content/roster/UnitRoster.h"
#include "engine/Director.h"
#include "engine/LabelBMFont.h"
#include "engine/Log.h"
#include "engine/Sprite.h"

namespace {

constexpr const char* kFolder = "ObbImg/SumIcon/Fhd/";

}  // namespace

std::string StageEnemyIcon::portraitFile(UnitKind kind) { return summonIconPicture(toInt(kind)); }

StageEnemyIcon* StageEnemyIcon::create(UnitKind kind) { return eng::createAutoreleased<StageEnemyIcon>(kind); }

bool StageEnemyIcon::init(UnitKind kind) {
    if (!eng::Node::init()) return false;
    kind_ = kind;
    // A plain node has no screen metrics of its own, so they are worked out from the visible size
    // and kept for viewOnName.
    const ScreenMetrics metrics = ScreenMetrics::fromVisibleSize(eng::Director::getInstance()->getVisibleSize());
    scale_ = metrics.scale;
    wide_ = metrics.wide;
    const float s = scale_;
    // The English entry is used whatever the player's language, here and for the name label.
    const UnitClassData& data = rosterClassData(kind, BtType::DisplayOnly, LangType::English);

    icon_ = eng::Sprite::create(portraitFile(kind));
    // Anchored at the bottom centre, so the portrait grows upwards from the node's position.
    icon_->setAnchorPoint(eng::Vec2(0.5f, 0));
    icon_->setScale(s);
    icon_->setStandInName(data.str_Name);  // without the portrait, the icon names its unit
    addChild(icon_, 0);

    fixSign_ = eng::Sprite::create(std::string(kFolder) + (data.isFixed ? "sign_fixyes.png" : "sign_fixno.png"));
    fixSign_->setPosition(76 * s, 112 * s);
    fixSign_->setScale(1.2f * s);
    fixSign_->setOpacity(160);
    // At order 8 the sign lies above the portrait at 0 and the name and badge at 1.
    addChild(fixSign_, 8);

    setCascadeOpacityEnabled(true);
    return true;
}

void StageEnemyIcon::viewOnName() {
    // The name label marks that the extras were already added.
    if (nameLabel_) return;
    const float s = scale_;
    const UnitClassData& data = rosterClassData(kind_, BtType::DisplayOnly, LangType::English);
    eng::LabelBMFont* name = eng::LabelBMFont::create(data.str_Name, wide_ ? "Font/bf_fhd.fnt" : "Font/bf_hd.fnt");
    if (name) {
        // The fhd font is drawn at half the hd font's scale: with s = 1, 0.5 against 1.
        name->setScale(wide_ ? 0.5f * s : s);
        name->setAnchorPoint(eng::Vec2(0.5f, 0));
        name->setColor(eng::Color3B(246, 244, 222));
        name->setPosition(0, -28 * s);
        name->setOpacity(220);
        addChild(name, 1);
        nameLabel_ = name;
    }
    // The badge does not depend on the font: it is added even when no label could be made.
    badge_ = eng::Sprite::create(elementBadgePicture(data.eleType));
    badge_->setOpacity(200);
    badge_->setScale(1.2f * s);
    badge_->setPosition(80 * s, 40 * s);
    addChild(badge_, 1);
}
