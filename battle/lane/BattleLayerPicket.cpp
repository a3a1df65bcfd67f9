// BattleLayer's picket tool: its button and the picture that follows the finger while it is dragged.
#include "battle/lane/BattleLayer.h"
#include "engine/Sprite.h"

namespace {

// The picture of the file, or an empty picture without the art: the tool works either way.
eng::Sprite* pictureOrEmpty(const ArtChoice& art) {
    eng::Sprite* picture = eng::Sprite::create(art.file);
    if (!picture) picture = eng::Sprite::create();
    picture->setScale(art.scale);
    return picture;
}

}  // namespace

void BattleLayer::addPicket() {
    if (picketMenuSpr) return;
    const float s = getScreenScale();
    const eng::Vec2 at(winSize.width - 80 * s, 80 * s);
    picketMenuSpr = pictureOrEmpty(
        getMetrics().pickArt("UI/BattleUI/picket_menu-ipadhd.png", "UI/BattleUI/picket_menu-hd.png"));
    picketMenuSpr->setPosition(at);
    addChild(picketMenuSpr, kZPicketMenu);
    picketActiveSpr = pictureOrEmpty(
        getMetrics().pickArt("UI/BattleUI/picket_active-ipadhd.png", "UI/BattleUI/picket_active-hd.png"));
    picketActiveSpr->setPosition(at);
    picketActiveSpr->setVisible(false);
    addChild(picketActiveSpr, kZPicketActive);
}

void BattleLayer::turnOn_PicketActive() {
    isPicketActive = true;
    if (!picketActiveSpr) return;
    if (picketMenuSpr) picketActiveSpr->setPosition(picketMenuSpr->getPosition());
    picketActiveSpr->setVisible(true);
}

void BattleLayer::move_PicketActive(eng::Vec2 point) {
    if (picketActiveSpr) picketActiveSpr->setPosition(point);
}

void BattleLayer::turnOff_PicketActive() {
    isPicketActive = false;
    if (picketActiveSpr) picketActiveSpr->setVisible(false);
    curPicketTile = nullptr;
    for (TileSprite* tile : tileArray) tile->turnOff_PlantMode_IfAble();
}
