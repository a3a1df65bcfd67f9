/*
 * Builds a window with a title, two buttons and a row of hero units, and fades it in over the main
 * menu. The units belong to the owner's array; refreshUnitArr only positions them and makes them
 * children of the notice. init prepares everything at opacity 0, and onEnter starts the fade, so
 * nothing shows before the layer is in a running scene. Both buttons and the back key end in
 * close, which hands the removal to the owner.
 */
#include "state/screens/VerNotiLayer.h"

#include "app/DialogWindow.h"
#include "app/SceneRegistry.h"
#include "engine/Actions.h"
#include "engine/Log.h"
#include "engine/ProcessReset.h"
#include "engine/Menu.h"
#include "engine/MenuItemImage.h"
#include "engine/Sprite.h"
#include "state/screens/MainMenu.h"

namespace {

const char* titleText(LangType lang) {
    switch (lang) {
        case LangType::Korean: return "[g]새로 추가된 영웅들!";
        case LangType::Japanese: return "[g]新たに追加された英雄たち!";
        default: return "[g]NEW HEROES JOIN!";
    }
}

}  // namespace

eng::Node* VerNotiLayer::makeUnit(int32_t unitKind, LangType lang, int32_t btType) {
    // The unit is made by whatever the registry has for NoticeUnit; a null result is passed on, so
    // callers have to check it.
    eng::Node* unit = SceneRegistry::call<SceneService::NoticeUnit>(unitKind, lang, btType);
    if (!unit) eng::log("VerNotiLayer::makeUnit : kind %d is left out", unitKind);
    return unit;
}

std::vector<int32_t>& VerNotiLayer::newUnitKinds() {
    static std::vector<int32_t> kinds;  // no new heroes in 1.0.6
    return kinds;
}

namespace {
// Registered while statics are initialised. The list itself is a local static built on first use,
// so the order of initialisation between files does not matter.
const bool resetRegistered = eng::ProcessReset::add([] { VerNotiLayer::newUnitKinds().clear(); });
}  // namespace

VerNotiLayer* VerNotiLayer::createWith(MainMenu* owner) { return eng::createAutoreleased<VerNotiLayer>(owner); }

bool VerNotiLayer::init(MainMenu* owner) {
    // The owner is required: refreshUnitArr and close use owner_ without testing it.
    if (!owner || !BaseLayer::init()) return false;
    owner_ = owner;
    setLanguageType(owner->getLanguageType());
    const float s = getScreenScale();
    const eng::Vec2 centre(winSize.width / 2, winSize.height / 2);

    makeScreenRect(eng::Color3B::BLACK, 150, 0);
    const ScreenMetrics& m = getMetrics();
    const ArtChoice window =
        m.pickArt("ObbImg/UI/stageConfirm/fhd/stconf_bgwin.png", "ObbImg/UI/stageConfirm/hd/stconf_bgwin.png");
    eng::Sprite* frame = eng::Sprite::create(window.file);
    frame->setScale(window.scale);
    frame->setPosition(centre);
    addChild(frame, 1);

    titleText_ = DialogWindow::create();
    titleText_->setEnv(2);
    titleText_->setFontSize(static_cast<int>(56 * s));
    titleText_->setAlignment(AlignCentre);
    titleText_->setBoxSize(eng::Size(1000 * s, 120 * s));
    titleText_->setTextOrigin(centre + eng::Vec2(-40 * s, 316 * s));
    addChild(titleText_, 2);
    titleText_->runTxt(titleText(owner->getLanguageType()));

    // Makes one button that closes the notice. The offset is in unscaled units from the screen
    // centre, and the item's single scale comes from the normal picture.
    auto button = [&](const char* normal, const char* pressed, eng::Vec2 offset) {
        const ArtChoice n = m.pickArt(std::string("ObbImg/UI/stageConfirm/fhd/") + normal,
                                      std::string("ObbImg/UI/stageConfirm/hd/") + normal);
        const ArtChoice p = m.pickArt(std::string("ObbImg/UI/stageConfirm/fhd/") + pressed,
                                      std::string("ObbImg/UI/stageConfirm/hd/") + pressed);
        eng::MenuItemImage* item = eng::MenuItemImage::create(n.file, p.file, [this](eng::Ref*) { close(); });
        item->setScale(n.scale);
        item->setPosition(centre + offset * s);
        return item;
    };
    // The null pointer ends the variable list of items and must stay last.
    buttonMenu_ = eng::Menu::create(button("stconf_btn_exit_n.png", "stconf_btn_exit_a.png", {669, 414}),
                                    button("stconf_btn_go_n.png", "stconf_btn_go_a.png", {0, -438}), nullptr);
    // With the menu at the origin, the items' positions are plain positions on the notice.
    buttonMenu_->setPosition(eng::Vec2::ZERO);
    addChild(buttonMenu_, 10);

    // Opacity has to cascade to the children, or the fade would leave the window, title and units
    // fully visible from the start.
    setCascadeOpacityEnabled(true);
    refreshUnitArr();
    setOpacity(0);
    turnOnBackKey();
    return true;
}

void VerNotiLayer::refreshUnitArr() {
    const eng::RefVector<eng::Node>& units = owner_->getNewUnitArr();
    const std::size_t n = units.size();
    // An empty array ends here, before the division by n.
    if (n == 0) return;
    const float s = getScreenScale();
    // The units share 60 % of the width, centred. On a width of 1920 three units are 384 apart, at
    // x 576, 960 and 1344.
    const float spacing = winSize.width * 0.6f / static_cast<float>(n);
    for (std::size_t i = 0; i < n; ++i) {
        eng::Node* unit = units.at(i);
        // Up to four stand in one row; more alternate between two rows.
        const float a = n <= 4 ? 0.5f : static_cast<float>(i % 2);
        // In a single row b is 1.5, so units stand 70 scaled units below the centre at z 2. In two
        // rows, even ones stand 54 below at z 2 and odd ones 86 below at z 3, so the lower row is
        // drawn in front. The name offset grows with b too: 164 for even and 204 for odd units,
        // which keeps neighbouring names at different heights.
        const float b = n <= 4 ? 1.5f : static_cast<float>(i % 2 + 1);
        unit->setPosition(winSize.width / 2 - spacing * static_cast<float>(n - 1) / 2 + static_cast<float>(i) * spacing,
                          winSize.height / 2 - (a * 32 + 54) * s);
        SceneRegistry::call<SceneService::NoticeUnitName>(unit, (b * 40 + 124) * s);
        // A node can have only one parent, so a unit placed by an earlier call is taken off before
        // it is added again. This lets the layout be run repeatedly.
        if (unit->getParent()) unit->removeFromParent();
        addChild(unit, static_cast<int>(b + 1));
    }
}

void VerNotiLayer::onEnter() {
    BaseLayer::onEnter();
    setTouchEnabled(true);
    runAction(eng::FadeTo::create(kFadeSeconds, 255));
}

void VerNotiLayer::onExit() {
    setTouchEnabled(false);
    BaseLayer::onExit();
}

void VerNotiLayer::onKeyReleased(eng::KeyCode key, eng::Event*) {
    if (key == eng::KeyCode::BACK) close();
}

// The notice does not remove itself; the owner keeps track of it and takes it down.
void VerNotiLayer::close() { owner_->removeVerNotiLayer(); }
