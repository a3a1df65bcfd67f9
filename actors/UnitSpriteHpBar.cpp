// The unit's HP bar as the battle runs (the fill that slides toward the HP, the trail that
// flashes the width before a hit) and the name label above a unit.
#include "actors/UnitBarRules.h"
#include "actors/UnitSprite.h"
#include "engine/Actions.h"
#include "engine/LabelBMFont.h"
#include "engine/Sprite.h"

namespace {

constexpr float kTrailFade = 1.4f;
constexpr int kNameZ = 3;
constexpr eng::Color3B kNameColour{246, 244, 222};
constexpr uint8_t kNameOpacity = 220;

}  // namespace

void UnitSprite::refresh_HpBar() {
    if (!hpBar_Fill) return;
    if (curHP <= 0) {
        hpBar_Fill->setVisible(false);
        return;
    }
    hp_Shown = bar_rules::slideToward(hp_Shown, curHP);
    hpBar_Fill->setScaleX(bar_rules::fillScaleX(hp_Shown, maxHP, screenScale));
}

void UnitSprite::refresh_HpDesBar() {
    if (!hpBar_Trail) return;
    if (curHP <= 0) {
        hpBar_Trail->setVisible(false);
        return;
    }
    if (hp_TrailShown == curHP) return;
    hpBar_Trail->setScaleX(bar_rules::fillScaleX(hp_TrailShown, maxHP, screenScale));
    hpBar_Trail->stopAllActions();
    hpBar_Trail->setOpacity(255);
    hpBar_Trail->runAction(eng::FadeOut::create(kTrailFade));
    hp_TrailShown = curHP;
}

void UnitSprite::viewOff_HPBar() { showBars(false); }

void UnitSprite::showBars(bool visible) {
    // Bars switched off for good stay off.
    if (visible && isBarOff) return;
    for (eng::Sprite* piece : barPieces()) {
        if (piece) piece->setVisible(visible);
    }
}

void UnitSprite::viewOn_Name(float height) {
    auto* name = eng::LabelBMFont::create(str_Name, isWide ? "Font/bf_fhd.fnt" : "Font/bf_hd.fnt");
    name->setScale((isWide ? 0.85f : 1.7f) * screenScale);
    name->setAnchorPoint(eng::Vec2(0.5f, 0));
    name->setColor(kNameColour);
    name->setOpacity(kNameOpacity);
    name->setPosition(eng::Vec2(0, height));
    addChild(name, kNameZ);
}
