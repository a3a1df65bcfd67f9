// The item info box: an item's name and effect line, or two free texts.
#include "units/widgets/ItemInfoUI.h"

#include "actors/item/ItemRules.h"
#include "actors/item/ItemSprite.h"
#include "app/AppUtils.h"
#include "app/DialogWindow.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Sprite.h"

namespace {

// Builds a framed box with two lines of text and fills it from an item or from two given strings.
// init creates the box and both text windows; after that everything shown passes through setMsg,
// with effectLine composing the second line for an item. The texts are a snapshot, so a later
// change to the item's bonus needs another refreshData.
const char* effectName(ItemEffType effect) {
    switch (effect) {
        case EffGold: return "Gold";
        case EffBP: return "BP";
        case EffMaxHp: return "Max HP";
        case EffMaxMp: return "Max MP";
        case EffAttack: return "Attack";
        case EffDefense: return "Defense";
        case EffLuck: return "Luck";
        default:
            eng::log("baseItem->itEffType 에서 예외상황 발생");
            return " ";
    }
}

}  // namespace

ItemInfoUI* ItemInfoUI::create() { return eng::createAutoreleased<ItemInfoUI>(); }

// The plus sign is fixed text and the amount keeps its own sign: EffLuck with 3 gives "Luck  +
// 3", with -3 "Luck  +  -3".
std::string ItemInfoUI::effectLine(ItemEffType effect, int32_t amount) {
    return std::string(effectName(effect)) + kSeparator + std::to_string(amount);
}

bool ItemInfoUI::init() {
    if (!eng::Node::init()) return false;
    winSize = eng::Director::getInstance()->getVisibleSize();
    scale = winSize.width / 1920;
    wide = winSize.width >= 1280;
    infoBox_Spr = AppUtils::getBoxSpr(BoxDark, eng::Vec2(0.5f, 0.5f), eng::Size(480 * scale, 220 * scale),
                                      static_cast<int>(64 * scale), 255);
    addChild(infoBox_Spr, 0);
    auto line = [this](DialType preset, eng::Vec2 origin) {
        DialogWindow* window = DialogWindow::create();
        window->setEnv(preset);
        window->setAlignment(AlignLeft);
        window->setTextOrigin(origin);
        addChild(window, 2);
        return window;
    };
    itemName_Dial = line(5, eng::Vec2(-210 * scale, 52 * scale));
    // Placed relative to the name line, so moving that one moves both. At scale 1 the name starts
    // at (-210, 52) and the effect at (-210, -8), measured from the widget's position.
    itemEff_Dial = line(6, itemName_Dial->getTextOrigin() + eng::Vec2(0, -60 * scale));
    return true;
}

void ItemInfoUI::setMsg(const std::string& line1, const std::string& line2) {
    itemName_Dial->runTxt(line1);
    itemEff_Dial->runTxt(line2);
}

void ItemInfoUI::refreshData(ItemSprite* item) {
    baseItem = item;
    if (!item) {
        // A space in both lines replaces the previous item's texts; the box itself stays visible.
        setMsg(" ", " ");
        return;
    }
    setMsg(item->itemName, effectLine(item->itEffType, item_rules::amountWithBonus(item->baseAmount, item->bonus)));
}
