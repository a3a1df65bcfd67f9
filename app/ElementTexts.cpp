/*
 * Builds display strings in three languages from constant tables: coloured element names, numbered
 * tips, and sentences saying how one element's attack fares against another. getStringTip is the
 * entry that picks between a tip and a hint, by chance or as told, and passes on to tip or
 * elementHint. A hint takes its percentage from ElementChart, so its wording follows the damage
 * table. The overload without a generator uses the shared one; the other draws from the generator
 * its caller passes.
 */
#include "app/ElementTexts.h"

#include <cstdint>
#include <iterator>

#include "app/ElementChart.h"
#include "app/Text3.h"
#include "engine/Random.h"

namespace {

struct ElementName {
    const char* tag;
    Text3 name;
};

// Indexed by the numeric value of EleType, so the rows must keep the order of the chart's rows and
// columns. Each tag only opens a colour; getStringByEleType appends the closing "[/]".
constexpr ElementName kElementNames[] = {
    {"[y]", {"무속성", "無属性", "None"}},
    {"[b]", {"언데드", "アンデッド", "Undead"}},
    {"[y]", {"육체파", "筋肉の", "Muscular"}},
    {"[v]", {"마법계", "魔法系", "Magical"}},
    {"[y]", {"신성계", "神聖系", "Holy"}},
};
constexpr ElementName kUnknownElement = {"[r]", {"불명", "不明", "Unknown"}};

constexpr int kTipCount = 12;
constexpr Text3 kTips[kTipCount] = {
    {"유닛간 [g]상성[/]을 고려하면 효과적인 전투를 할 수 있습니다.",
     "ユニット間[g]相性[/]を考慮すると、効果的な戦闘をすることができます。",
     "It can be an effective battle by [g]dominance[/] between the units."},
    {"[g]상태[/] 메뉴 에서는 유닛의 [g]레벨업[/]을 할 수 있습니다.",
     "[g]ステータス[/]メニューでは、ユニットの[g]レベルアップ[/]をすることができます。",
     "In the [g]status[/] menu, you can make the [g]level-up[/] of the unit."},
    {"상점 리스트는 [g]10분[/] 마다 변경됩니다.",
     "ショップリストは[g]10分[/]ごとに変更されます。",
     "Shop list will be changed every [g]10 minutes[/]."},
    {"상점에서 이 시간의 [g]세일[/]을 놓치지 마세요!",
     "店では、この時間の[g]セール[/]をお見逃しなく！",
     "Do not miss the [g]bargains[/] of the time in the shop!"},
    {"[r]VS Battle[/] 모드에서는 전세계 유저들과 즉시 대전할 수 있습니다!",
     "[r]VS Battle[/]では、全世界のユーザー達とすぐに対戦することができます!",
     "In [r]VS Battle mode[/], you can fight users all over the world!"},
    {"퓨전은 두 유닛의 [g]티어 등급[/]에 따라 결과가 랜덤으로 결정됩니다.",
     "フュージョンは、両方のユニットの[g]ティアグレード[/]に応じて結果がランダムに決定されます。",
     "Fusion results depending on the [g]tier grades[/] of both units are determined randomly."},
    {"퓨전 시 [g]40%[/]의 확률로 두 유닛 보다 더 높은 티어 등급의 유닛을 획득합니다.",
     "フュージョン時[g]40％[/]の確率で二ユニットよりも高いティアグレードのユニットを取得します。",
     "You get a high tier grade unit than two unit with a [g]40%[/] probability during fusion."},
    {"퓨전 시 [y]30%[/]의 확률로 두 유닛 중 높은 티어 등급의 유닛을 획득합니다.",
     "フュージョン時[y]30％[/]の確率で二ユニットのうちの高いティアグレードのユニットを取得します。",
     "You get a high tier grade unit ones of the two units at [y]30%[/] chance during fusion."},
    {"퓨전 시 [b]20%[/]의 확률로 두 유닛의 평균 티어 등급의 유닛을 획득합니다.",
     "フュージョン時[b]20％[/]の確率で二ユニットの平均ティアグレードのユニットを取得します。",
     "You get an average of tier grade unit of the two units by a fusion when a probability of [b]20%[/]."},
    {"퓨전 시 [o]7%[/]의 확률로 두 유닛 중 낮은 티어 등급의 유닛을 획득합니다.",
     "フュージョン時[o]7％[/]の確率で二ユニットのうちの低いティアグレードのユニットを取得します。",
     "You get a lower tier grade unit ones of the two units at the Fusion when [o]7%[/] of the probability."},
    {"퓨전 시 [r]3%[/]의 확률로 두 유닛 보다 더 낮은 티어 등급의 유닛을 획득합니다.",
     "フュージョン時[r]3％[/]の確率で二ユニットよりも低いティアグレードのユニットを取得します。",
     "You get a lower tier grade unit than the two units by a fusion when a probability of [r]3%[/]."},
    {"[g]퓨전[/]을 사용하면 새로운 유닛을 얻을 수 있습니다!",
     "[g]フュージョン[/]を使用すると、新しいユニットを得ることができます！",
     "With [g]Fusion[/], you can get a new unit!"},
};
constexpr Text3 kWelcomeTip = {"[y]Varnholt[/]의 세계에 오신 것을 환영합니다!",
                               "[y]Varnholt[/]の世界にようこそ！",
                               "Welcome to the world of [y]Varnholt[/]!"};

// Endings of a hint by its verb: maintain, increase, decrease.
enum HintVerb { Maintain = 0, Increase = 1, Decrease = 2 };
// Indexed by HintVerb. The Korean and Japanese endings follow the number and close the "[g]"
// opened before it, while the English ones come before the number and leave "[g]" open for the
// sentence's last "[/]".
constexpr Text3 kHintEndings[3] = {
    {"%[/] 로 [y]유지[/] 됩니다.", "%[/]に[y]維持[/]されます。", "[y]maintain[/] to [g]"},
    {"%[/] 로 [o]증가[/] 합니다.", "%[/]に[o]増加[/]します。", "[o]increase[/] to [g]"},
    {"%[/] 로 [r]감소[/] 합니다.", "%[/]に[r]減少[/]します。", "[r]decrease[/] to [g]"},
};

}  // namespace

std::string ElementTexts::getStringByEleType(LangType lang, EleType element) {
    const uint32_t index = static_cast<uint32_t>(element);
    // The range check comes before the indexing, and a negative element fails it as a huge
    // unsigned value. Codes 6 to 9, which the chart accepts as attackers, still get the unknown
    // name here.
    const ElementName& entry = index < std::size(kElementNames) ? kElementNames[index] : kUnknownElement;
    return std::string(entry.tag) + entry.name.in(lang) + "[/]";
}

std::string ElementTexts::tip(LangType lang, int tipNo) {
    if (tipNo >= 0 && tipNo < kTipCount) return kTips[tipNo].in(lang);
    return kWelcomeTip.in(lang);
}

std::string ElementTexts::elementHint(LangType lang, EleType attacker, EleType target) {
    // The cast truncates, which loses nothing for the present chart because its values are exact
    // in binary: 0.75 gives 75 and 1.5 gives 150. A new entry such as 0.29f lies slightly below
    // its decimal value and would show as 28.
    const int pct = static_cast<int>(static_cast<double>(ElementChart::calc_DamageMul_Att_Def(attacker, target)) * 100);
    const HintVerb verb = pct == 100 ? Maintain : (pct > 100 ? Increase : Decrease);
    const std::string attackerName = getStringByEleType(lang, attacker);
    const std::string targetName = getStringByEleType(lang, target);
    const std::string number = std::to_string(pct);
    const char* ending = kHintEndings[verb].in(lang);
    if (lang == LangType::Korean) {
        return attackerName + " 속성은 " + targetName + " 속성을 공격할 때 공격력이 [g]" + number + ending;
    }
    if (lang == LangType::Japanese) {
        return attackerName + "属性は" + targetName + "属性を攻撃するとき、攻撃力が[g]" + number + ending;
    }
    // Undead against Muscular has multiplier 2.0, so this reads "When [b]Undead[/] element attack
    // to [y]Muscular[/] , damage will [o]increase[/] to [g]200 [/]%."
    return "When " + attackerName + " element attack to " + targetName + " , damage will " + ending + number + " [/]%.";
}

std::string ElementTexts::getStringTip(LangType lang, bool isRandom, bool wantHint, int tipNo) {
    return getStringTip(lang, isRandom, wantHint, tipNo, eng::Random::instance());
}

std::string ElementTexts::getStringTip(LangType lang, bool isRandom, bool wantHint, int tipNo, eng::Random& random) {
    // Drawn even when the result is overridden below, so both modes take this number from the
    // generator. In random mode a roll of 0 to 59 leads to a hint and a higher one to a tip; the
    // fixed values 0 and 99 fall on either side of that limit.
    int roll = static_cast<int>(random.random01() * 100);
    if (!isRandom) roll = wantHint ? 0 : 99;
    if (roll > 59) {
        // The remainder can be 12, one past the last tip, which tip() answers with the welcome
        // text; that is how the welcome joins the random tips.
        const int number = isRandom ? static_cast<int>(random.arc4random() % 13) : tipNo;
        return tip(lang, number);
    }
    // Attacker and target are drawn in separate statements to fix their order. Drawn inside the
    // call's argument list, they could be evaluated either way round, and the same generator state
    // could give a different pair.
    const auto attacker = static_cast<EleType>(random.arc4random() % 5);
    const auto target = static_cast<EleType>(static_cast<int>(random.random01() * 5));
    return elementHint(lang, attacker, target);
}
