// The store scene's confirmation popup: the question for the picked unit offer, its card
// preview and skill, and the unit bought for gold or gems through Yes.
#include <array>

#include "app/AppUtils.h"
#include "app/DialogWindow.h"
#include "content/roster/UnitRoster.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"
#include "shop/scene/CashShopScene.h"
#include "shop/shelf/CashShopLayer.h"
#include "shop/shelf/MarketItemSprite.h"
#include "state/records/StateLimits.h"
#include "state/save/SaveByteCode.h"
#include "state/screens/SaveLayer.h"
#include "units/widgets/CardSprite.h"

namespace {

using Texts = std::array<const char*, 3>;  // Korean, Japanese, other

constexpr Texts kGoldWord = {"골드", "ゴールド", "Gold"};
constexpr Texts kGemWord = {"젬", "ジェム", "Gem"};
constexpr Texts kSkillWord = {"스킬 - ", "スキル - ", "Skill - "};
constexpr Texts kMaxUnits = {"소지하고 있는 유닛의 수가 최대치입니다.", "所持しているユニットの数が最大値です。",
                             "You have max units."};
constexpr Texts kNeedGold = {"골드가 부족합니다.", "ゴールドが不足します。", "You need more Gold."};
constexpr Texts kNeedGems = {"보석이 부족합니다.", "宝石が不足します。", "You need more Gem."};

// Any language other than Korean and Japanese gets the third, English text.
const char* inLanguage(const Texts& texts, LangType lang) {
    if (lang == LangType::Korean) return texts[0];
    if (lang == LangType::Japanese) return texts[1];
    return texts[2];
}

// Builds the question with the name in [g] and the price in [y] tags. In Korean, a price of 500
// with pay type 2 gives "[y]500 골드[/]". Pay type 2 is gold and 3 is gems; any other type leaves a
// blank in place of the currency.
std::string questionOf(const MarketItemSprite& tile, LangType lang) {
    const std::string price = AppUtils::intToString(tile.amt_Price);
    const std::string currency = tile.type_Pay == 2   ? inLanguage(kGoldWord, lang)
                                 : tile.type_Pay == 3 ? inLanguage(kGemWord, lang)
                                                      : " ";
    const std::string name = "\"" + tile.str_Name + "\"";
    if (lang == LangType::Korean) {
        return "[g]" + name + "[/]의 가격은 [y]" + price + " " + currency + "[/] 입니다. 구매하시겠습니까?";
    }
    if (lang == LangType::Japanese) return "[g]" + name + "[/]の価格は[y]" + price + currency + "[/]です。 購買しますか。";
    return "The price of [g]" + name + "[/] is [y]" + price + currency + "[/]. Are you sure to buy?";
}

}  // namespace

// Makes the popup's parts once, for the life of the scene; later they are only shown, hidden and
// given new text. It needs metrics_, ownerLayer, cashShopLayer and cardPreviewNode to be set
// already.
void CashShopScene::buildPopup() {
    const float s = metrics_.scale;
    // One shared offset moves the whole window 300 scaled units right and 30 down, away from the
    // card preview, which stands left of the middle.
    const eng::Vec2 o(300 * s, -30 * s);
    const eng::Vec2 centre = metrics_.centre();

    // Opacity 180 of 255 darkens the shop by about 71 percent. This sprite's visibility is also
    // what isPopupShown reads, so it must always change together with the other parts.
    popupDimSpr = addBlackScreen(180, kZPopupDim);

    popupBgSpr = eng::Sprite::create("UI/Alarm/alarmBG-hd.png");
    popupBgSpr->setScale(2 * s);
    popupBgSpr->setPosition(centre + o);
    addChild(popupBgSpr, kZPopupWindow);
    popupSubBgSpr = eng::Sprite::create("UI/Alarm/bg_ub_sk.png");
    popupSubBgSpr->setScale(2 * s);
    popupSubBgSpr->setPosition(popupBgSpr->getPosition() + eng::Vec2(0, -380 * s));
    addChild(popupSubBgSpr, kZPopupWindow);
    popupTitleSpr = eng::Sprite::create("UI/Alarm/alti_notice-ipadhd.png");
    popupTitleSpr->setScale(s);
    popupTitleSpr->setPosition(centre + eng::Vec2(0, 220 * s) + o);
    addChild(popupTitleSpr, kZPopupText);

    dial_PopupTxt = DialogWindow::create();
    dial_PopupTxt->setEnv(7);
    dial_PopupTxt->setAlignment(AlignCentre);
    // The origin the window already has is shifted by the offset, not replaced.
    dial_PopupTxt->setTextOrigin(dial_PopupTxt->getTextOrigin() + o);
    addChild(dial_PopupTxt, kZPopupText);
    // The skill name and text are placed from the lower panel, so they follow it when the window
    // moves.
    const eng::Vec2 panel = popupSubBgSpr->getPosition();
    dial_SkillName = DialogWindow::create();
    dial_SkillName->setEnv(2);
    dial_SkillName->setTextOrigin(panel + eng::Vec2(-460 * s, 4 * s));
    addChild(dial_SkillName, kZPopupText);
    dial_SkillName->runTxt(" ");
    dial_SkillTxt = DialogWindow::create();
    dial_SkillTxt->setEnv(3);
    dial_SkillTxt->setBoxSize(eng::Size(940 * s, 69 * s));
    dial_SkillTxt->setTextOrigin(panel + eng::Vec2(-460 * s, -65 * s));
    addChild(dial_SkillTxt, kZPopupText);
    dial_SkillTxt->runTxt(" ");

    // Yes and No differ only in picture, side and callback: they stand 180 scaled units left and
    // right of the shifted middle. The lambda captures by reference and is used only inside this
    // method.
    auto button = [&](const char* name, float dx, const eng::MenuItem::Callback& onPress) {
        eng::MenuItem* item = ownerLayer->makePairButton(name, onPress, "CashShopScene: no popup button art");
        item->setScale(s);
        item->setPosition(centre + eng::Vec2(dx, -150 * s) + o);
        return item;
    };
    popupMenu = eng::Menu::create(button("UI/Button/bt_yes", -180 * s, [this](eng::Ref* b) { clickYes(b); }),
                                  button("UI/Button/bt_no", 180 * s, [this](eng::Ref* b) { clickNo(b); }), nullptr);
    popupMenu->setPosition(eng::Vec2::ZERO);
    addChild(popupMenu, kZPopupText);
    // New nodes are visible, so without this call the shop would open with its popup showing and
    // closeMenu would refuse to leave.
    viewOffPopup();
}

// Before buildPopup has run there is no dim sprite, and the answer is false.
bool CashShopScene::isPopupShown() const { return popupDimSpr && popupDimSpr->isVisible(); }

// Shows the popup for the first picked tile. An empty pick returns before the shelf's flag is
// touched, so the shelf is not left marked as busy.
void CashShopScene::viewOnPopup() {
    if (cashShopLayer->pickedMarketItemArr.empty()) return;
    cashShopLayer->isWorkingOn_MaktetContent = true;
    const MarketItemSprite& tile = *cashShopLayer->pickedMarketItemArr.front();
    const LangType lang = ownerLayer->getLanguageType();
    dial_PopupTxt->runTxt(questionOf(tile, lang));
    // The casts give the list one element type. viewOffPopup goes through the same eight parts; a
    // part added to only one of the lists would stay shown or hidden.
    for (eng::Node* part : {static_cast<eng::Node*>(popupDimSpr), static_cast<eng::Node*>(popupBgSpr),
                            static_cast<eng::Node*>(popupSubBgSpr), static_cast<eng::Node*>(popupTitleSpr),
                            static_cast<eng::Node*>(dial_PopupTxt), static_cast<eng::Node*>(popupMenu),
                            static_cast<eng::Node*>(dial_SkillName), static_cast<eng::Node*>(dial_SkillTxt)}) {
        part->setVisible(true);
    }
    // Only offers of the tabs 1 and 2 show a unit with its skill; for other tiles the question is
    // all.
    if (tile.shopMenuKind != 1 && tile.shopMenuKind != 2) return;
    // The card sprite gets only a raw pointer to this record, so the member keeps the record alive
    // while the card shows. Without a record the popup still works, just with no preview.
    previewCard_ = CardData_MEM::create();
    if (!previewCard_) return;
    previewCard_->unitKind = static_cast<int32_t>(tile.kind_UnitShown);
    if (CardSprite* card = CardSprite::create(ownerLayer, previewCard_.get(), BtType::Lane)) {
        card->fadeIn();
        card->setPosition(eng::Vec2::ZERO);
        cardPreviewNode->addChild(card);
    }
    // The skill's name and description come from the roster entry of the same unit, in the
    // player's language.
    const UnitClassData& unit = rosterClassData(tile.kind_UnitShown, BtType::Lane, lang);
    dial_SkillName->runTxt("[y]" + std::string(inLanguage(kSkillWord, lang)) + unit.str_SkillName + "[/]");
    dial_SkillTxt->runTxt(unit.str_SkillDesc);
}

// Hides the popup and frees the shelf again. Calling it with the popup already hidden does no
// harm, as buildPopup does at the start.
void CashShopScene::viewOffPopup() {
    cashShopLayer->isWorkingOn_MaktetContent = false;
    for (eng::Node* part : {static_cast<eng::Node*>(popupDimSpr), static_cast<eng::Node*>(popupBgSpr),
                            static_cast<eng::Node*>(popupSubBgSpr), static_cast<eng::Node*>(popupTitleSpr),
                            static_cast<eng::Node*>(dial_PopupTxt), static_cast<eng::Node*>(popupMenu),
                            static_cast<eng::Node*>(dial_SkillName), static_cast<eng::Node*>(dial_SkillTxt)}) {
        part->setVisible(false);
    }
    // The card goes before its record, since the sprite was given a pointer to it.
    cardPreviewNode->removeAllChildrenWithCleanup(true);
    previewCard_ = nullptr;
}

// Returns the first reason that applies: room is checked before money, so a player short of both
// is told about the room. An empty string means the tile can be bought.
std::string CashShopScene::refusalOf(const MarketItemSprite& tile) const {
    const LangType lang = ownerLayer->getLanguageType();
    const SaveLayer& owner = *ownerLayer;
    // Reward type 4 is a unit. With a capacity of N cards, N - 1 still leave room for one and N
    // count as full.
    if (tile.type_Reward == 4) {
        // No room, or a save that could not hold one more card: refused before anything is paid.
        const bool full = owner.myCardArray_MEM.size() > static_cast<std::size_t>(state_limits::kCardCapacity - 1);
        if (full || !SaveByteCode::hasRoomFor(owner, SaveByteCode::kCardBytes)) return inLanguage(kMaxUnits, lang);
    }
    // A balance equal to the price is enough: 500 gold buys a tile for 500, while 499 is refused.
    if (tile.type_Pay == 2 && owner.rs_Gold < tile.amt_Price) return inLanguage(kNeedGold, lang);
    if (tile.type_Pay == 3 && owner.rs_Gem < tile.amt_Price) return inLanguage(kNeedGems, lang);
    return {};
}

// Checks the tile again at the moment of the answer, buys it, then closes the popup and the shop.
// After a refusal both stay open.
void CashShopScene::clickYes(eng::Ref*) {
    if (cashShopLayer->pickedMarketItemArr.empty()) return;
    playEffect(kSetSound);
    // The reference held here keeps the tile alive through the purchase, even if the shelf's list
    // of picks changes meanwhile.
    const eng::RefPtr<MarketItemSprite> tile = cashShopLayer->pickedMarketItemArr.front();
    const std::string refusal = refusalOf(*tile);
    if (!refusal.empty()) {
        // The message is drawn above the popup, which stays up so the player can still answer No.
        view_ErrorMsgWithString(refusal);
        return;
    }
    if (tile->type_Reward == 4) {
        buyPickedUnit(*tile);
    } else {
        eng::log("CashShopScene::clickYes 보상 타입 %d 범위 에러", tile->type_Reward);
    }
    // The popup must be hidden before closeMenu is called, because closeMenu returns at once while
    // it is visible.
    viewOffPopup();
    closeMenu(nullptr);
}

void CashShopScene::buyPickedUnit(const MarketItemSprite& tile) {
    // Only gold and gem prices are taken here; a tile with any other price type buys nothing.
    if (tile.type_Pay != 2 && tile.type_Pay != 3) {
        eng::log("CashShopScene::buyPickedUnit 가격 타입 %d 범위 에러", tile.type_Pay);
        return;
    }
    // Nothing is subtracted here: pay type and price go to addCard together with the card, so that
    // giving and charging stay in one call. Both draw flags are false because the tile names its
    // unit.
    if (!ownerLayer->addCard(false, false, static_cast<int32_t>(tile.kind_UnitShown), tile.amt_Reward, tile.type_Pay,
                             tile.amt_Price)) {
        eng::log("CashShopScene::buyPickedUnit: the card was refused; nothing was charged");
    }
}

void CashShopScene::clickNo(eng::Ref*) {
    playEffect(kCancelSound);
    // Only the popup closes; the shop stays open and the picked tile is not cleared here.
    viewOffPopup();
}
