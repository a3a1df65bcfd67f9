/*
 * Decides whether an item's numbers from the versus peer may be used, looking the kind up in the
 * item table and then checking the other four against fixed ranges.
 */
#include "content/items/PeerItemCheck.h"

#include "content/enums/InitType.h"
#include "content/items/ItemTable.h"
#include "engine/Log.h"

namespace {

// Both bounds are inclusive.
bool within(int32_t v, int32_t lo, int32_t hi, const char* what) {
    if (v >= lo && v <= hi) return true;
    eng::log("상대 아이템 거부 - %s 범위 에러 : %d", what, v);
    return false;
}

}  // namespace

bool isSanePeerItem(int32_t kind, int32_t initType, int32_t amount, int32_t value, int32_t bonus) {
    // Kinds have gaps between them, so a table lookup replaces a range test.
    if (!findItemRow(kind)) {
        eng::log("상대 아이템 거부 - 없는 종류 : %d", kind);
        return false;
    }
    // The chain stops at the first failure, so one refusal logs one line. An amount of 0 is
    // refused, a value of 0 is accepted.
    return within(initType, 0, kInitTypeMax, "InitType") && within(amount, 1, kMaxPeerItemAmount, "amount") &&
           within(value, 0, kMaxPeerItemValue, "value") && within(bonus, 0, kMaxItemBonus, "bonus");
}
