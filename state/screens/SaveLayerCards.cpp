// SaveLayer's new cards: priced or free cards of a kind, random draws and copies of given
// cards, each added, charged and saved in one write and queued for the reveal show.
#include "engine/Log.h"
#include "state/records/CardDraw.h"
#include "state/records/StateLimits.h"
#include "state/records/Totals.h"
#include "state/save/SaveByteCode.h"
#include "state/screens/SaveLayer.h"

namespace {

// addCard charges only for these two resource types; with another value the cards are added and
// nothing is deducted.
constexpr int32_t kGoldResType = 2;
constexpr int32_t kGemResType = 3;
// Upper limit for owned cards plus a given list: with a capacity of 100, 97 owned and 2 given
// pass, 98 and 2 do not.
constexpr std::size_t kMostOwnedBeforeAList = state_limits::kCardCapacity - 1;

std::size_t bytesOf(const CardData_MEM& card) {
    return SaveByteCode::kCardBytes + SaveByteCode::kItemBytes * card.unitEqArr_MEM.size();
}

// The save keeps only cards of the collectable kinds (a loaded card of another kind is dropped).
bool isCollectable(int32_t kind) { return kind >= 0 && kind < card_draw::kKindCount; }

// A new card with the card's values and copies of its items; null when it cannot be made.
CardData_MEM* copyOf(const CardData_MEM* card) {
    CardData_MEM* copy = CardData_MEM::create();
    if (copy) copy->copyValue(card);
    return copy;
}

}  // namespace

// Each refusal comes before the first change of state, so false means no card, no charge and no
// backdrop.
bool SaveLayer::addCard(bool isRandom, bool isPremiumDraw, int32_t kind, int32_t count, int32_t resType, int32_t price,
                        CardSave save) {
    if (myCardArray_MEM.size() >= static_cast<std::size_t>(state_limits::kCardCapacity)) {
        eng::log("SaveLayer::addCard - 카드가 %zu 장이라 추가 거부", myCardArray_MEM.size());
        return false;
    }
    // A random draw ignores the kind argument, so only a named kind is checked.
    if (!isRandom && !isCollectable(kind)) {
        eng::log("SaveLayer::addCard - kind %d is not a collectable kind: refused", kind);
        return false;
    }
    // Counts as success, yet skips the charge, the save and the show. It also keeps a negative
    // count from turning into a huge size in the cast below.
    if (count <= 0) {
        eng::log("SaveLayer::addCard - 추가할 카드 수 %d: 추가도 결제도 없음", count);
        return true;
    }
    if (!SaveByteCode::hasRoomFor(*this, static_cast<std::size_t>(count) * SaveByteCode::kCardBytes)) {
        eng::log("SaveLayer::addCard - %d cards refused: the save would outgrow its %zu-byte work area", count,
                 SaveByteCode::kWorkAreaBytes);
        return false;
    }
    // Must be set before the loop, because addRandomCardMEM_WithAddShowArr reads the draw type
    // from this field.
    isPremium = isPremiumDraw ? 1 : 0;
    buyResType = resType;
    buyPrice = price;
    fadeOnCardBG();
    for (int32_t i = 0; i < count; ++i) {
        if (isRandom) {
            addRandomCardMEM_WithAddShowArr();
        } else {
            addCardMEM_WithAddShowArr_WithMonKind(kind);
        }
    }
    // The callers have checked the funds; the sum only keeps the total within 32 bits.
    if (buyResType == kGoldResType) rs_Gold = state_limits::addCapped(rs_Gold, -int64_t{buyPrice}, state_limits::kInt32Max);
    // The price is widened to 64 bits before the minus, so negating even the lowest 32-bit value
    // cannot overflow.
    if (buyResType == kGemResType) rs_Gem = state_limits::addCapped(rs_Gem, -int64_t{buyPrice}, state_limits::kInt32Max);
    buyResType = 0;
    buyPrice = 0;
    finishAddition(save);
    return true;
}

// Takes the whole list or nothing: kinds and size are checked for every card before the first one
// is added. Nothing is charged here, and the caller's cards are only copied.
bool SaveLayer::addCard_WithArrCardDataMEM(const eng::RefVector<CardData_MEM>& cards, CardSave save) {
    if (myCardArray_MEM.size() + cards.size() > kMostOwnedBeforeAList) {
        eng::log("추가될 유닛까지 더할 경우 갯수가 넘쳐서 못넣겠어.");
        return false;
    }
    if (cards.empty()) {
        eng::log("카드 배열을 저장하려고 배열을 받았지만 내용물이 없어서 못넣겠다.");
        return false;
    }
    std::size_t bytes = 0;
    for (const CardData_MEM* card : cards) {
        if (!isCollectable(card->unitKind)) {
            eng::log("SaveLayer::addCard_WithArrCardDataMEM - a card of kind %d is not collectable: the list is refused",
                     card->unitKind);
            return false;
        }
        // Given cards can carry items, so each is measured with them: a card with 3 items needs
        // kCardBytes plus 3 times kItemBytes.
        bytes += bytesOf(*card);
    }
    if (!SaveByteCode::hasRoomFor(*this, bytes)) {
        eng::log("SaveLayer::addCard_WithArrCardDataMEM - %zu cards refused: the save would outgrow its %zu-byte work area",
                 cards.size(), SaveByteCode::kWorkAreaBytes);
        return false;
    }
    fadeOnCardBG();
    for (const CardData_MEM* card : cards) {
        // Two separate copies are made, one to own and one to show, so the show can drop its copy
        // without touching the owned card.
        addCardMEM_ToCardMEMArr(card);
        addCardMEM_ToForShowArrMEM(card);
    }
    finishAddition(save);
    return true;
}

// With ByCaller the cards are in memory and queued, the backdrop is up and isDrawingCard is still
// 1; the caller has to save and start the show, which ends that state.
void SaveLayer::finishAddition(CardSave save) {
    if (save == CardSave::ByCaller) return;
    // Saving comes first, so a show that is cut short costs no cards.
    saveGameData_To_MEM();
    runCardDramaEff_In_ArrForShow_All();
}

void SaveLayer::addRandomCardMEM_WithAddShowArr() {
    // The callback tells the draw whether a kind is already owned. It searches the live list, so
    // the second card of a batch already sees the first.
    const card_draw::Drawn drawn = card_draw::drawKind(isPremium != 0, [this](int32_t kind) {
        for (const CardData_MEM* card : myCardArray_MEM) {
            if (card->unitKind == kind) return true;
        }
        return false;
    });
    addCardMEM_WithAddShowArr_WithMonKind(drawn.unitKind);
}

void SaveLayer::addCardMEM_WithAddShowArr_WithMonKind(int32_t kind) {
    CardData_MEM* card = CardData_MEM::create();
    if (!card) return;
    card->setValueEmpty();
    // Set after the reset, so that the reset cannot overwrite the kind.
    card->unitKind = kind;
    myCardArray_MEM.pushBack(card);
    addCardMEM_ToForShowArrMEM(card);
    refreshCurPageSummonicons();
}

void SaveLayer::addCardMEM_ToCardMEMArr(const CardData_MEM* card) {
    myCardArray_MEM.pushBack(copyOf(card));
    refreshCurPageSummonicons();
}

void SaveLayer::addCardMEM_ToForShowArrMEM(const CardData_MEM* card) { cardForShowArr_MEM.pushBack(copyOf(card)); }
