// Status screen: set-up, the information panel, its touches and the way back to the region map.
#include "units/screens/StatusLayer.h"

#include "actors/summon/SummonIconSprite.h"
#include "app/DialogWindow.h"
#include "app/ElementTexts.h"
#include "app/SpineButton.h"
#include "app/Text3.h"
#include "content/roster/ElementBadge.h"
#include "content/roster/UnitRoster.h"
#include "engine/Actions.h"
#include "engine/LabelAtlas.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/skeleton/SkeletonNode.h"
#include "state/records/CardData_MEM.h"
#include "units/widgets/CardUpgradeUI.h"

namespace {

// Shows the formation's icons beside a panel that describes the unit chosen among them. Set-up
// reuses the unit screens' base, then hides the page widgets and adds the panel, whose texts start
// blank. Each entry to the screen resets the panel to a hint. A tap on an icon makes its card the
// active one, fills the panel from the unit's roster data and marks that icon alone. Leaving saves
// the state before the scene changes.
constexpr Text3 kHintNoTeam{"상세 보기를 위해서는 우선 유닛의 편성부터 해 주어야 합니다.",
                            "詳細を見るためには、まずユニットの組み合わせからして必要があります。.",
                            "To see the details, you need to set your team first."};
constexpr Text3 kHintChoose{"상세 보기를 원하는 유닛을 선택해 주세요.", "詳細ビューを望むユニットを選択してください。",
                            "Please select the unit for the detail."};
constexpr Text3 kSkillPrefix{"스킬 - ", "スキル - ", "Skill - "};

}  // namespace

eng::Scene* StatusLayer::createScene() { return eng::sceneWith<StatusLayer>(); }

StatusLayer* StatusLayer::create() { return eng::createAutoreleased<StatusLayer>(); }

bool StatusLayer::init() {
    eng::log("StatusLayer::init");
    const TabScreenSetUp base = initTabScreen(MenuLType::Status, BGFactory);
    // Under the cheat warning the screen counts as made but stays unbuilt, so init succeeds with
    // the panel pointers still null; other results that are not Ready make init fail.
    if (base != TabScreenSetUp::Ready) return base == TabScreenSetUp::UnderCheatWarning;
    createUI();
    createMenu();
    refreshSelSummonIcons();
    return true;
}

// Makes a text window without a box size and hangs it on the panel holder, so unitInfo_Node must
// exist before the first call.
DialogWindow* StatusLayer::addPanelText(DialType preset, eng::Vec2 origin, int z) {
    DialogWindow* window = DialogWindow::create();
    window->setEnv(preset);
    window->setTextOrigin(origin);
    window->runTxt(" ");
    unitInfo_Node->addChild(window, z);
    return window;
}

void StatusLayer::createUI() {
    MenuLayer::createUI();
    // The base has just made these for paging and dragging, which this screen does without. They
    // are hidden, not removed, so the base's pointers to them stay valid.
    for (eng::Node* node : std::initializer_list<eng::Node*>{curCardPage_Label, maxCardPage_Label, curPageBG,
                                                             iconMoveSpn, trashCan}) {
        if (node) node->setVisible(false);
    }
    const float s = getScreenScale();
    upgradeUI = CardUpgradeUI::create(this);
    // The upgrade widget is optional: the screen works without it, and the touch code tests the
    // pointer again.
    if (upgradeUI) {
        upgradeUI->setPosition(eng::Vec2(winSize.width / 2 + 363 * s, winSize.height / 2 + 160 * s));
        upgradeUI->setVisible(false);
        addChild(upgradeUI, kZLabel);
    }
    unitInfo_Pos = eng::Vec2(winSize.width / 2 - 110 * s, winSize.height / 2 + 42 * s);
    unitInfo_Node = eng::Node::create();
    // With cascading on, the holder's opacity also reaches the picture and texts below it, so one
    // fade handles the whole panel.
    unitInfo_Node->setCascadeOpacityEnabled(true);
    unitInfo_Node->setPosition(unitInfo_Pos);
    unitInfo_Node->setOpacity(200);
    addChild(unitInfo_Node, kZLabel);

    eng::Sprite* panel = eng::Sprite::create("ObbImg/UI/status_unit_bg.png");
    panel->setScale(s);
    // The picture hangs from its top left corner at the holder's origin, so the children's
    // positions count right and, with negative y, down from that corner.
    panel->setAnchorPoint(eng::Vec2(0, 1));
    unitInfo_Node->addChild(panel, 0);

    eleName_Dial = addPanelText(2, eng::Vec2(860 * s, -85 * s), 1);
    eleName_Dial->setAlignment(AlignRight);
    // Run again because addPanelText laid out its blank text before the alignment was set.
    eleName_Dial->runTxt(" ");
    eleImg_Node = eng::Node::create();
    eleImg_Node->setPosition(eng::Vec2(930 * s, -47 * s));
    unitInfo_Node->addChild(eleImg_Node, 2);
    unitDesc_Dial = DialogWindow::create();
    unitDesc_Dial->setEnv(3);
    // The box size is set before the first text runs, which is why the two descriptions do not go
    // through addPanelText.
    unitDesc_Dial->setBoxSize(eng::Size(940 * s, 210 * s));
    unitDesc_Dial->setTextOrigin(eng::Vec2(40 * s, -162 * s));
    unitDesc_Dial->runTxt(" ");
    unitInfo_Node->addChild(unitDesc_Dial, 1);
    const eng::Vec2 skillOrigin(40 * s, -386 * s);
    skillName_Dial = addPanelText(2, skillOrigin, 1);
    skillDesc_Dial = DialogWindow::create();
    skillDesc_Dial->setEnv(3);
    skillDesc_Dial->setBoxSize(eng::Size(960 * s, 140 * s));
    // The description starts 74 scaled units under the skill's name, at y = -386 - 74 = -460.
    skillDesc_Dial->setTextOrigin(skillOrigin + eng::Vec2(0, -74 * s));
    skillDesc_Dial->runTxt(" ");
    unitInfo_Node->addChild(skillDesc_Dial, 1);
}

void StatusLayer::createMenu() {
    MenuLayer::createMenu();
    if (buttonLeft) buttonLeft->setVisible(false);
    if (buttonRight) buttonRight->setVisible(false);
}

void StatusLayer::onEnter() {
    MenuLayer::onEnter();
    // With null the panel shows a hint, so a unit described on an earlier entry does not linger.
    refreshUnitPanel(nullptr);
    playScreenMusic();
}

void StatusLayer::playScreenMusic() {
    if (isBGMOn) setBGM(kMusic, false);
}

void StatusLayer::refreshUnitPanel(const CardData_MEM* card) {
    if (!unitInfo_Node) return;  // the screen stayed unbuilt under the cheat warning
    const LangType lang = getLanguageType();
    // The old badge goes first on both paths; otherwise badges would pile up, or one would stay
    // beside the hint.
    eleImg_Node->removeAllChildren();
    if (!card) {
        eleName_Dial->runTxt(" ");
        // An empty formation has nothing to tap, so the hint asks for a team instead of a choice.
        unitDesc_Dial->runTxt(sel_SumIcon_Arr.empty() ? kHintNoTeam.in(lang) : kHintChoose.in(lang));
        skillName_Dial->runTxt(" ");
        skillDesc_Dial->runTxt(" ");
        return;
    }
    const UnitClassData& data = rosterClassData(static_cast<UnitKind>(card->unitKind), BtType::Lane, lang);
    eleName_Dial->runTxt(ElementTexts::getStringByEleType(lang, data.eleType));
    eng::Sprite* badge = eng::Sprite::create(elementBadgePicture(data.eleType));
    badge->setScale(1.2f * getScreenScale());
    eleImg_Node->addChild(badge);
    unitDesc_Dial->runTxt(data.str_Desc);
    skillName_Dial->runTxt(std::string("[y]") + kSkillPrefix.in(lang) + data.str_SkillName + "[/]");
    skillDesc_Dial->runTxt(data.str_SkillDesc);
}

bool StatusLayer::onTouchBegan(eng::Touch* touch, eng::Event* event) {
    if (!MenuLayer::onTouchBegan(touch, event)) return false;
    // The plus button is tested before the icons, so a tap on it cannot also choose a unit.
    if (upgradeUI && upgradeUI->isTouchPlusBtnWithTouch(touch)) {
        upgradeUI->workOnPlusBtn();
        eng::log("레벨업 버튼 작동 함");
        return false;
    }
    eng::log("레벨업 버튼 작동 안함");
    for (SummonIconSprite* icon : sel_SumIcon_Arr) {
        if (!isTouch_IconSpr(icon, touch)) continue;
        refreshActiveCard_1_Arr(false, icon->cardMEM.get());
        // Reads activeCardMEM, not the icon's card, so it has to follow the call that changes the
        // active card.
        refreshUnitPanel(activeCardMEM);
        // Walks all the icons so that the mark of an earlier choice is cleared and just the tapped
        // one keeps it.
        for (SummonIconSprite* other : sel_SumIcon_Arr) {
            if (other == icon) {
                other->viewOn_Choose();
            } else {
                other->viewOff_Choose();
            }
        }
        // The panel starts at opacity 200 and reaches full strength in half a second with the
        // first choice; after that the fade changes nothing visible.
        unitInfo_Node->runAction(eng::FadeTo::create(0.5f, 255));
        break;
    }
    return true;
}

void StatusLayer::backScene(eng::Ref*) {
    // The idle guard of the unit screens: no leaving while a card show runs or the shop opens,
    // nor while the screen already leaves or the unit detail lies over it.
    if (!isAbleToWorkState() || isChangingScene() || isUnitInfoLOn) return;
    playEffect(kBackSound);
    // Saved while this screen still holds the state, before the change of scene is asked for.
    saveGameData_To_MEM();
    changeScene(MenuLType::RegionMap);
}
