/*
 * Applies a paid product to a player's state and saves it. grant adds gold, gems or units; units
 * that addCard refuses go to the owed_grants list, and deliverOwed tries that list again later.
 * Purchase points are added only together with the goods, so an owed product earns its points on
 * delivery.
 */
#include "shop/purchase/PurchaseGrant.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "shop/purchase/OwedGrants.h"
#include "state/records/Totals.h"
#include "state/screens/SaveLayer.h"

namespace shop_grants {

namespace {

constexpr std::array<const char*, 3> kOwedText = {
    "유닛을 넣을 자리가 없습니다. 자리가 생기면 상점에서 받습니다.",
    "ユニットを入れる場所がありません。空きができたらショップで受け取ります。",
    "No room for the new units. They join you in the shop once there is room.",
};

const char* inLanguage(const std::array<const char*, 3>& texts, LangType lang) {
    if (lang == LangType::Korean) return texts[0];
    if (lang == LangType::Japanese) return texts[1];
    return texts[2];
}

void addPoints(SaveLayer& owner, const cashtem::Row& row) {
    // The points grow by the dollar price and stop at the cap: 999990 plus 20 gives 999999.
    owner.accAmt_Purchase = state_limits::addCapped(owner.accAmt_Purchase, row.priceDollars, kPointsCap);
}

bool addUnits(SaveLayer& owner, const cashtem::Row& row) {
    // A random draw passes 0 as its unit kind, since the row names no unit. The two closing zeros
    // stand where the shop's gold and gem sales pass pay type and price; this product is already
    // paid for.
    return owner.addCard(row.isRandomDraw, row.isPremium, row.isRandomDraw ? 0 : row.unitKind, row.amount, 0, 0);
}

}  // namespace

Outcome grant(SaveLayer& owner, const cashtem::Row& row) {
    eng::log("shop_grants::grant %s", row.productName);
    Outcome outcome = Outcome::Granted;
    if (row.reward == cashtem::Reward::Units) {
        if (addUnits(owner, row)) {
            addPoints(owner, row);
        } else {
            eng::log("shop_grants: no room for the units of %s: kept until there is room", row.productName);
            owed_grants::add(row.productName);
            owner.viewMsgEff(inLanguage(kOwedText, owner.getLanguageType()));
            outcome = Outcome::Owed;
        }
    } else {
        const bool gold = row.reward == cashtem::Reward::Gold;
        // The reference picks the field to raise, so one capped addition serves both currencies.
        int32_t& total = gold ? owner.rs_Gold : owner.rs_Gem;
        total = state_limits::addCapped(total, row.amount, state_limits::kInt32Max);
        addPoints(owner, row);
        owner.viewGetReward(gold ? 2 : 3, row.amount, 0);
    }
    // The owed branch skips addPoints, so this also brings a total that was already above the cap
    // down to it.
    owner.accAmt_Purchase = std::min(owner.accAmt_Purchase, kPointsCap);
    owner.saveGameData_To_MEM();
    return outcome;
}

void deliverOwed(SaveLayer& owner) {
    std::vector<std::string> owed = owed_grants::load();
    if (owed.empty()) return;
    std::vector<std::string> left;
    bool delivered = false;
    for (const std::string& name : owed) {
        const cashtem::Row* row = cashtem::findProduct(name);
        // A product that does not fit does not stop the ones after it. With A, B, C owed and room
        // only for B, B is delivered and A, C stay in their order.
        if (row && addUnits(owner, *row)) {
            eng::log("shop_grants: owed %s delivered", row->productName);
            addPoints(owner, *row);
            delivered = true;
            continue;
        }
        left.push_back(name);
    }
    // With nothing delivered the stored list is still right, so neither it nor the save is
    // written.
    if (!delivered) return;
    owed_grants::store(left);
    owner.saveGameData_To_MEM();
}

}  // namespace shop_grants
