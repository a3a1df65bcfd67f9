/*
 * Goes through a parsed state and changes the values the game cannot work with, noting what was
 * done. Single numbers are clamped or replaced, cards of unknown kind are dropped after their
 * items are moved out, formation gaps are closed, and an offer list with one bad entry is emptied
 * as a whole. The formation is mended by card index, so that step has to follow the one that drops
 * cards. A state that needs nothing gives an empty list of notes.
 */
#include "state/save/SaveMender.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>

#include "app/AppTypes.h"
#include "content/enums/BtSpdMode.h"
#include "content/enums/BtType.h"
#include "state/records/StateLimits.h"
#include "content/enums/UnitKind.h"
#include "content/shop/OfferRules.h"

namespace {

using Notes = std::vector<std::string>;

// Takes up to three numbers, each meant for a %lld; those the text does not use are ignored. Text
// past 159 characters is cut off.
std::string format(const char* fmt, long long a, long long b = 0, long long c = 0) {
    char buf[160];
    std::snprintf(buf, sizeof buf, fmt, a, b, c);
    return buf;
}

bool inRange(int32_t v, int32_t lo, int32_t hi) { return v >= lo && v <= hi; }

// A value outside 0..maxValue gets the fallback, not the nearest bound as in clampField. The
// fallback itself is not checked here, so the caller must pass one in range.
void mendEnum(const char* name, int32_t& value, int32_t maxValue, int32_t fallback, Notes& notes) {
    if (inRange(value, 0, maxValue)) return;
    notes.push_back(std::string(name) + format(" %lld is out of range, set to %lld", value, fallback));
    value = fallback;
}

void clampField(const char* name, int32_t& value, int32_t lo, int32_t hi, Notes& notes) {
    if (inRange(value, lo, hi)) return;
    // With bounds 0 and 9, 12 becomes 9 and -3 becomes 0. The note is made before the assignment
    // so that it can show the old value.
    const int32_t clamped = value < lo ? lo : hi;
    notes.push_back(std::string(name) + format(" %lld clamped to %lld", value, clamped));
    value = clamped;
}

void moveItems(eng::RefVector<ItemData_MEM>& from, std::size_t keep, eng::RefVector<ItemData_MEM>& to) {
    while (from.size() > keep) {
        // The index stays at `keep` because the erase pulls the next item into that place: with
        // five items and `keep` 3, the fourth and then the fifth go over, in order. Adding before
        // erasing means that one of the lists holds the item throughout.
        to.pushBack(from.at(keep));
        from.erase(keep);
    }
}

// The game finds a stage's record by its index (region x 10 + stage), and stage tables
// by the record's own numbers, so both must agree.
void mendStages(SavedPlayerState& s, Notes& notes) {
    for (std::size_t i = 0; i < s.myStageArray_A_MEM.size(); ++i) {
        StageData_MEM* stage = s.myStageArray_A_MEM.at(i);
        // With ten stages to a region, record 23 has to be region 2, stage 3.
        const int32_t region = static_cast<int32_t>(i) / state_limits::kStagesPerRegion;
        const int32_t stageNo = static_cast<int32_t>(i) % state_limits::kStagesPerRegion;
        if (stage->region != region || stage->stageNo != stageNo) {
            notes.push_back(format("stage record %lld said region %lld stage %lld; set from its place",
                                   static_cast<long long>(i), stage->region, stage->stageNo));
            stage->region = region;
            stage->stageNo = stageNo;
        }
        clampField("stage prog", stage->prog, 0, state_limits::kMaxProg, notes);
    }
}

void mendCards(SavedPlayerState& s, Notes& notes) {
    eng::RefVector<CardData_MEM> kept;
    kept.reserve(s.myCardArray_MEM.size());
    for (std::size_t i = 0; i < s.myCardArray_MEM.size(); ++i) {
        CardData_MEM* card = s.myCardArray_MEM.at(i);
        if (!inRange(card->unitKind, 0, kCollectableKindCount - 1)) {
            // The note comes before the move because it reads the card's item count, which the
            // move brings down to 0.
            notes.push_back(format("card %lld of unknown kind %lld dropped, its %lld items moved to the item list",
                                   static_cast<long long>(i), card->unitKind,
                                   static_cast<long long>(card->unitEqArr_MEM.size())));
            moveItems(card->unitEqArr_MEM, 0, s.myItemArray_MEM);
            continue;
        }
        if (card->unitEqArr_MEM.size() > CardData_MEM::kEquipCapacity) {
            notes.push_back(format("card %lld had %lld equipped items; those past %lld moved to the item list",
                                   static_cast<long long>(i), static_cast<long long>(card->unitEqArr_MEM.size()),
                                   CardData_MEM::kEquipCapacity));
            moveItems(card->unitEqArr_MEM, CardData_MEM::kEquipCapacity, s.myItemArray_MEM);
        }
        kept.pushBack(card);
    }
    // The list is replaced only after the loop, so the card numbers in these notes are places in
    // the stored list. The remaining cards keep their order.
    s.myCardArray_MEM = std::move(kept);
}

// The unit screens rely on the formed cards holding slots 0..n-1: slot 0 is the leader and
// a joining card takes slot n. Bad slots are unformed, then the rest close up in slot order.
void mendFormation(SavedPlayerState& s, Notes& notes) {
    constexpr int32_t kNoCard = -1;
    int32_t cardInSlot[state_limits::kFormationSlots];
    std::fill(std::begin(cardInSlot), std::end(cardInSlot), kNoCard);
    for (std::size_t i = 0; i < s.myCardArray_MEM.size(); ++i) {
        CardData_MEM* card = s.myCardArray_MEM.at(i);
        if (!card->is_Formed) continue;
        const int32_t slot = card->idxFormed;
        // When two cards claim the same slot, the one earlier in the list keeps it. The range test
        // has to come first, as it guards the array index.
        if (inRange(slot, 0, state_limits::kFormationSlots - 1) && cardInSlot[slot] == kNoCard) {
            cardInSlot[slot] = static_cast<int32_t>(i);
            continue;
        }
        notes.push_back(format("card %lld in formation slot %lld unformed (slot out of range or taken)",
                               static_cast<long long>(i), slot));
        card->is_Formed = 0;
        card->idxFormed = 0;
    }
    // `next` never runs ahead of `slot`, so a card only moves down into a slot that is free by
    // then. Cards in slots 0, 2 and 5 end up in 0, 1 and 2.
    int32_t next = 0;
    for (int32_t slot = 0; slot < state_limits::kFormationSlots; ++slot) {
        if (cardInSlot[slot] == kNoCard) continue;
        if (slot != next) {
            notes.push_back(format("card %lld moved from formation slot %lld to %lld (no gaps before it)",
                                   cardInSlot[slot], slot, next));
            s.myCardArray_MEM.at(static_cast<std::size_t>(cardInSlot[slot]))->idxFormed = next;
        }
        ++next;
    }
}

// The offers are made by the shop and shown as they are: one the shop would not make (a tab
// outside 1..2, a kind outside the tab's band or not for sale, a discount other than 0, 25,
// 50, 75), or more than the shelf holds, empties the list and clears the stamp, so the next
// opening of the shop makes all ten again.
void mendOffers(SavedPlayerState& s, Notes& notes) {
    const std::size_t count = s.myShopItemDataArray_MEM.size();
    if (count > static_cast<std::size_t>(shop_offers::kOfferCount)) {
        notes.push_back(format("%lld offers are more than the shelf holds, made again", static_cast<long long>(count)));
    } else {
        // An empty list, or one shorter than the shelf, passes if its offers are valid, and then
        // the refresh stamp is kept too.
        bool allValid = true;
        for (std::size_t i = 0; i < count && allValid; ++i) {
            const ShopItemData_MEM* o = s.myShopItemDataArray_MEM.at(i);
            if (shop_offers::isValidOffer({o->shopMenuKind, o->unitKind, o->per_Discount})) continue;
            notes.push_back(format("offer %lld (tab %lld, kind %lld) cannot be sold, offers made again",
                                   static_cast<long long>(i), o->shopMenuKind, o->unitKind));
            allValid = false;
        }
        if (allValid) return;
    }
    s.myShopItemDataArray_MEM.clear();
    s.time_ShopRefresh = 0.0;
}

}  // namespace

std::vector<std::string> SaveMender::mend(SavedPlayerState& s, int32_t fallbackLanguage) {
    Notes notes;
    mendEnum("curBtType", s.curBtType, kBtTypeMax, toInt(BtType::Party), notes);
    mendEnum("btSpdMode", s.btSpdMode, kBtSpdModeMax, toInt(BtSpdMode::X1), notes);
    // The fallback comes from the caller and is checked before use, or one unknown language could
    // be replaced by another.
    if (!inRange(fallbackLanguage, 0, kLangTypeMax)) fallbackLanguage = 0;
    mendEnum("languageType", s.languageType, kLangTypeMax, fallbackLanguage, notes);
    if (!std::isfinite(s.time_ShopRefresh)) {
        notes.push_back("time_ShopRefresh is not a number, set to 0 (the offers are made again)");
        s.time_ShopRefresh = 0.0;
    }
    mendStages(s, notes);
    clampField("curRegion", s.curRegion, 0, state_limits::kRegionCount - 1, notes);
    clampField("curStageNo", s.curStageNo, 0, state_limits::kStagesPerRegion - 1, notes);
    mendCards(s, notes);
    mendFormation(s, notes);
    mendOffers(s, notes);
    return notes;
}
