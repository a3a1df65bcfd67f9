/*
 * Keeps every product sold for real money in one compile-time array and answers look-ups against
 * it. A row is found by shelf index or by product name through a linear scan, and the caller then
 * passes it, or its dollar price, to the text helpers. The pointers handed out lead into static
 * constant data, so they stay valid for the whole run and need no release.
 */
#include "content/shop/CashtemTable.h"

#include <cstdio>

namespace cashtem {
namespace {

using R = Reward;

// The initializers are positional, so their order must follow the fields of Row. Index 10 has no
// row, and the four single units share index -1, so only their product names tell them apart.
constexpr Row kRows[] = {
    {0, "sack_of_gold", "Sack of Gold", 1, R::Gold, 7500, false, false, 0,
     {"골드, 더 많은 골드!", "ゴールド、より多くの金！", "Gold, more gold!"}, "c_cash_00.png"},
    {1, "bag_of_gold", "Bag of Gold", 2, R::Gold, 16500, false, false, 0,
     {"이젠 당신도 부자!", "今あなたも金持ち！", "Now, you're rich!"}, "c_cash_01.png"},
    {2, "case_of_gold", "Case of Gold", 5, R::Gold, 48000, false, false, 0,
     {"무지 많은 골드!", "ゴールドがたくさん！", "A lot of Gold!"}, "c_cash_02.png"},
    {3, "chest_of_gold", "Chest of Gold", 10, R::Gold, 125000, false, false, 0,
     {"많은 것 이상의 많은 골드!", "多数以上の多くのゴールド！", "More than more gold!"}, "c_cash_03.png"},
    {4, "trunk_of_gold", "Trunk of Gold", 20, R::Gold, 365000, false, false, 0,
     {"엄청난 양의 골드!!", "膨大な量のゴールド!!", "Great amount of Gold!!"}, "c_cash_04.png"},
    {5, "sack_of_gems", "Sack of Gems", 2, R::Gems, 50, false, false, 0,
     {"더 많은 보석, 좀 더 흥미롭다!", "より多くの宝石、もっと興味深い!", "More gems, more interest!"}, "c_cash_05.png"},
    {6, "bag_of_gems", "Bag of Gems", 5, R::Gems, 150, false, false, 0,
     {"보석은 기적을 만든다.", "宝石は奇跡をつくる。", "Gems make a miracle."}, "c_cash_06.png"},
    {7, "case_of_gems", "Case of Gems", 10, R::Gems, 350, false, false, 0,
     {"부자의 세계에 온 걸 환영합니다!", "金持ちの世界へ来たことを歓迎します!", "Welcome to rich world!"}, "c_cash_07.png"},
    {8, "chest_of_gems", "Chest of Gems", 20, R::Gems, 800, false, false, 0,
     {"엄청 많은 보석!!", "膨大な宝石!!", "So many gems!!"}, "c_cash_08.png"},
    {9, "trunk_of_gems", "Trunk of Gems", 50, R::Gems, 2400, false, false, 0,
     {"이제 당신은 모든 세상을 조정할 수 있다!", "もうあなたは全ての世界を調整できる!", "Now you can control all world!"},
     "c_cash_09.png"},
    {kNormalDrawIndex, "draw_card_norm_3", "Random 3 Unit", 2, R::Units, 3, true, false, 9,
     {"3개의 유닛을 랜덤하게 뽑습니다.", "3つのユニットをランダムに獲得します。", "You can get 3 Unit randomly."}, ""},
    {kPremiumDrawIndex, "draw_card_prem_3", "Premium 3 Unit", 5, R::Units, 3, true, true, 10,
     {"3개의 프리이엄 유닛을 랜덤하게 뽑습니다.", "3つのプレミアムユニットをランダムに獲得します。",
      "3 Premium units will join up with you."},
     ""},
    // Single units sold outside the shelf: one card of the kind, three points each.
    {-1, "unit_dravecourt", "", 3, R::Units, 1, false, false, 20, {"", "", ""}, ""},
    {-1, "unit_quillverd", "", 3, R::Units, 1, false, false, 13, {"", "", ""}, ""},
    {-1, "unit_farrowmere", "", 3, R::Units, 1, false, false, 22, {"", "", ""}, ""},
    {-1, "unit_tolvang", "", 3, R::Units, 1, false, false, 23, {"", "", ""}, ""},
};

// Evaluated only by the static_assert below, so a bad row stops the build instead of reaching the
// shop.
constexpr bool rowsAreConsistent() {
    for (const Row& r : kRows) {
        if (r.priceDollars <= 0 || r.amount <= 0) return false;
        // Both sides must agree: a gold or gem row with an empty picture fails, and so does a unit
        // row that has one.
        if ((r.reward == R::Units) != (r.picture[0] == '\0')) return false;
        if (r.isPremium && !r.isRandomDraw) return false;
    }
    return true;
}
static_assert(rowsAreConsistent(), "every product has a price and a grant; units have no pack picture");
// Adding or removing a product means changing this count too: 10 packs + 2 draws + 4 single units
// = 16.
static_assert(sizeof kRows / sizeof kRows[0] == 16, "12 shelf products and 4 single units");

}  // namespace

const Row* begin() { return kRows; }
const Row* end() { return kRows + sizeof kRows / sizeof kRows[0]; }

const Row* findRow(int32_t index) {
    // Without this guard -1 would match the first single unit, which carries -1 as its index.
    if (index < 0) return nullptr;
    for (const Row& r : kRows) {
        if (r.index == index) return &r;
    }
    return nullptr;
}

// The comparison is exact and case-sensitive. This look-up also reaches the single units, which
// findRow cannot return.
const Row* findProduct(const std::string& productName) {
    for (const Row& r : kRows) {
        if (productName == r.productName) return &r;
    }
    return nullptr;
}

const char* descriptionOf(const Row& row, LangType lang) {
    switch (lang) {
        case LangType::Korean: return row.desc[0];
        case LangType::Japanese: return row.desc[1];
        default: return row.desc[2];
    }
}

std::string priceLabelOf(int32_t dollars) {
    char buf[32];
    // For example 5 becomes 4.99 and prints as "4.99$". The longest int32_t value needs 15
    // characters, so the buffer always holds the whole label.
    std::snprintf(buf, sizeof buf, "%0.2f$", static_cast<double>(dollars) - 0.01);
    return buf;
}

}  // namespace cashtem
