// Unit screens' base: the sell and fusion popups, their answers, the sale of the lifted card and
// the fusion of the tray's two cards.
#include "actors/UnitSprite.h"
#include "actors/summon/SummonIconSprite.h"
#include "app/Text3.h"
#include "content/roster/UnitRoster.h"
#include "engine/Log.h"
#include "engine/RefPtr.h"
#include "state/records/EquippedItems.h"
#include "state/records/Totals.h"
#include "units/screens/MenuLayer.h"
#include "units/widgets/FusionSlotSprite.h"

namespace {

// Asks about and carries out the sale and the fusion of unit cards. The popup type stored when a
// popup opens decides what a yes runs, so it is set before the popup shows; a no just resets the
// touch state and closes. A sale pays for the lifted card, takes it out of the fusion tray and the
// formation, hands back its items, erases it and saves. A fusion takes the tray's first two cards
// out of the formation, melts them, empties the tray and redraws.
const char* const kQuote = "\"";

constexpr Text3 kFusionQuestion{
    "선택한 유닛들을 [g]퓨전[/] 하시겠습니까? 퓨전에 [y]재료[/]로 사용된 유닛들은 [r]소멸[/]됩니다.",
    "選択したユニットを[g]フュージョン[/]しますか。フュージョンの[y]材料[/]として使用されたユニットは[r]破棄[/]されます。",
    "Are you sure to [g]fusion[/] these units? Units that has been used as [y]materials[/] will be [r]destroyed[/]."};

// English leaves the switch and is built after it, so a language value outside the three cases
// also gets a question.
std::string sellQuestion(LangType lang, const std::string& name, int32_t price) {
    const std::string n = kQuote + name + kQuote;
    const std::string p = std::to_string(price);
    switch (lang) {
        case LangType::Korean: return "[g]" + n + "[/] 의 판매가격은 [y]" + p + " 골드[/] 입니다. 판매하시겠습니까?";
        case LangType::Japanese: return "[g]" + n + "[/]の販売価格は[y]" + p + "ゴールド[/]です。 販売しますか。";
        case LangType::English: break;
    }
    return "The sale price of [g]" + n + "[/] is [y]" + p + "Gold. Are you sure to sell it?";
}

}  // namespace

// Builds a display unit just to read its price, with the same arguments as the sell popup, so the
// sum asked and the sum paid agree while the card stays unchanged. The price is 0 when no unit can
// be made. The card must not be null.
int32_t MenuLayer::sellPriceOf(CardData_MEM* card) {
    const UnitSprite* unit = UnitSprite::create(true, card, 1, getLanguageType(), BtType::DisplayOnly, nullptr, 0,
                                                static_cast<UnitKind>(card->unitKind), card->curHP, card->curMP, true,
                                                false, false);
    return unit ? unit->returnInt_SellPrice() : 0;
}

void MenuLayer::settingPopupByType(int kind, CardData_MEM* card) {
    setCurPopUpType(kind);
    if (kind == kPopupSell) {
        // Without a card or a unit the old text stays, but the popup still opens.
        if (card) {
            const UnitSprite* unit = UnitSprite::create(true, card, 1, getLanguageType(), BtType::DisplayOnly, nullptr,
                                                        0, static_cast<UnitKind>(card->unitKind), card->curHP,
                                                        card->curMP, true, false, false);
            if (unit) setPopupText(sellQuestion(getLanguageType(), unit->str_Name, unit->returnInt_SellPrice()));
        }
    } else if (kind == kPopupFusion) {
        setPopupText(kFusionQuestion.in(getLanguageType()));
    } else {
        eng::log("settingPopupByType 에 범위 에러 발생: %d", kind);
        setPopupText(" ");
    }
    viewOnPopup();
}

void MenuLayer::clickPopupYes(eng::Ref*) {
    if (getCurPopUpType() == kPopupSell) {
        sellUnitIn_moveIon_1_Arr();
    } else if (getCurPopUpType() == kPopupFusion) {
        fusionUnitsInSlot();
    } else {
        eng::log("clickPopupYes 에 범위 에러 발생: %d", getCurPopUpType());
    }
    resetTouchEventState();
    closePopup();
}

void MenuLayer::clickPopupNo(eng::Ref*) {
    resetTouchEventState();
    closePopup();
}

void MenuLayer::sellUnitIn_moveIon_1_Arr() {
    const SummonIconSprite* lifted = moveIcon_1_Arr.front();
    if (!lifted) return;
    // This reference keeps the card alive after the player's array lets go of it below.
    const eng::RefPtr<CardData_MEM> card = lifted->cardMEM;
    if (SummonIconSprite* pageIcon = pageIconOf(card.get())) pageIcon->fadeToLiftDown();
    // A card the player no longer owns is neither paid for nor erased, so the test stands before
    // the gold changes.
    if (!myCardArray_MEM.contains(card.get())) return;
    // The sale adds without the rewards' cap, but never past what the gold can hold.
    rs_Gold = state_limits::addCapped(rs_Gold, sellPriceOf(card.get()), state_limits::kInt32Max);
    if (fusionSlot) fusionSlot->tryRemoveReadyIconByCarmMEM(card.get());
    if (card->is_Formed) unEquipFromSelectArray(card.get());
    refreshActiveCard_1_Arr(true, nullptr);
    // What the sold card carried stays the player's.
    returnEquippedItems(*card, myItemArray_MEM);
    myCardArray_MEM.eraseObject(card.get());
    refreshCurPageSummonicons();
    // Saved last, so that the gold, the returned items and the missing card are stored together.
    saveGameData_To_MEM();
}

void MenuLayer::fusionUnitsInSlot() {
    if (!fusionSlot || fusionSlot->readyArr.size() < 2) return;
    // The tray's icons hold the two cards until the fusion has taken them.
    const eng::RefPtr<CardData_MEM> a = fusionSlot->readyArr.at(0)->cardMEM;
    const eng::RefPtr<CardData_MEM> b = fusionSlot->readyArr.at(1)->cardMEM;
    // Both cards leave the formation while they are still whole; after the melting it could be
    // left pointing at a used-up card.
    if (a->is_Formed) unEquipFromSelectArray(a.get());
    if (b->is_Formed) unEquipFromSelectArray(b.get());
    meltingCard(a.get(), b.get());
    fusionSlot->removeAllReadyIcons();
    refreshActiveCard_1_Arr(true, nullptr);
    refreshCurPageSummonicons();
    refreshAllUnitDataIHave();
}
