/*
 * Compares the roster tables with expected values, always in lane mode, where the listed numbers
 * arrive unadjusted. One test checks a sample of kinds field by field; the others walk the whole
 * roster and collect the kinds that break a common rule, then compare that collection with a fixed
 * list. A new or changed kind therefore shows up as a difference in one of those lists. The last
 * test compares two pairs of near-identical kinds with each other.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "content/roster/UnitRoster.h"

namespace {

// Lane mode matters here, since other modes change attack, chance, interval or scale. English
// matches the names written in the sample.
UnitClassData lane(int32_t kind) {
    return makeClassData(static_cast<UnitKind>(kind), BtType::Lane, LangType::English);
}

// One kind's lane-battle values as the roster tables print them.
struct Expected {
    // The rows below fill these members by position, so a member that is added or moved must be
    // added or moved in each row too.
    int32_t kind;
    const char* name;
    const char* folder;
    // Enumerations are held as plain numbers and compared after a cast, which also pins the
    // numeric value of each enumerator used.
    int32_t tier, ele, priceType, price, cost, coolTime, appear, voice;
    int32_t maxHP, att, range;
    float walk;
    int32_t poise, halfWidth, height;
    float spineScale, shadowScale;
    // Written as 0 and 1 in the rows. Brace initialization rejects other integer constants here as
    // narrowing, which helps to catch a row that has slipped by a column.
    bool fixed, flying, artRight, skillOnly;
    // In the sample maxUses is positive, 0 or -1, so code that reads it must not assume a positive
    // count.
    int32_t skType, maxUses, chance;
    float interval;
    bool guard, shot, motion;
    // In each sample row attImp is smaller than attTot and skImp smaller than skTot.
    int32_t attImp, attTot, skImp, skTot, damTot, downTot;
};

// A sample over every tier (0..5) and every element (0..4), plus the wall and the port.
const Expected kSample[] = {
    {0, "Farmer", "00_farmer", 0, 0, 2, 600, 5, 12, 0, 1,
     80, 0, 0, 1.0f, 50, 120, 312, 0.6f, 0.8f, 1, 0, 1, 1,
     1, 15, 100, 3.0f, 0, 0, 1, 25, 60, 27, 60, 30, 65},
    {2, "Old Barbarian", "01_barbhero", 3, 2, 3, 2500, 20, 12, 2, 6,
     300, 35, 0, 1.0f, 80, 180, 348, 0.7f, 1.0f, 0, 0, 1, 0,
     37, -1, 20, 5.5f, 1, 0, 1, 22, 42, 21, 33, 30, 60},
    {5, "Pumpkin Head", "03_pumpkinhead", 0, 3, 2, 1200, 8, 10, 2, 6,
     100, 10, 0, 0.4f, 40, 87, 312, 0.6f, 0.9f, 0, 0, 0, 0,
     16, 3, 30, 7.0f, 1, 1, 1, 17, 31, 35, 52, 26, 66},
    {10, "Panda", "07_panda", 2, 4, 3, 3000, 20, 25, 2, 1,
     200, 0, 0, 1.0f, 70, 117, 299, 0.7f, 0.7f, 1, 0, 1, 1,
     18, -1, 75, 6.5f, 1, 1, 1, 18, 34, 28, 47, 28, 60},
    {11, "Skeleton", "08_skell", 0, 1, 2, 900, 5, 7, 2, 7,
     80, 15, 0, 0.4f, 55, 97, 285, 0.6f, 0.9f, 0, 0, 0, 0,
     37, -1, 25, 4.0f, 0, 0, 1, 20, 37, 20, 33, 26, 66},
    {13, "Quillverd", "09_quillverd", 4, 3, 3, 2000, 25, 30, 2, 9,
     180, 8, 0, 1.0f, 80, 113, 357, 0.6f, 0.9f, 1, 0, 1, 1,
     20, -1, 50, 6.0f, 1, 1, 1, 18, 34, 16, 32, 28, 72},
    {16, "Angry Zombie", "11_zombie", 1, 1, 2, 1400, 9, 10, 2, 3,
     200, 20, 0, 0.6f, 55, 94, 348, 0.6f, 0.9f, 0, 0, 0, 0,
     37, -1, 30, 7.0f, 0, 0, 1, 22, 41, 19, 33, 26, 60},
    {31, "Dragon", "23_dragon", 5, 3, 1, 5000, 40, 25, 2, 9,
     400, 50, 22, 0.55f, 80, 175, 324, 0.8f, 0.85f, 0, 0, 0, 0,
     12, -1, 15, 5.0f, 0, 1, 1, 27, 54, 27, 54, 27, 72},
    {37, "CyborgGirl", "29_cyborggirl", 2, 0, 3, 4000, 15, 14, 2, 5,
     270, 33, 0, 0.35f, 90, 104, 364, 0.6f, 0.9f, 1, 0, 1, 0,
     27, -1, 40, 10.0f, 0, 1, 1, 13, 29, 23, 44, 30, 66},
    {43, "Ulgrath", "35_ulgrath", 5, 2, 1, 5000, 60, 25, 2, 9,
     1000, 100, 0, 1.0f, 80, 272, 704, 0.55f, 2.0f, 0, 0, 0, 0,
     31, -1, 40, 6.0f, 0, 0, 1, 25, 55, 31, 42, 39, 80},
    {50, "Gabriel", "42_angel", 5, 4, 1, 5000, 20, 20, 2, 5,
     560, 78, 0, 0.8f, 70, 157, 445, 0.6f, 0.7f, 1, 1, 1, 0,
     26, -1, 50, 5.0f, 1, 1, 1, 14, 30, 25, 58, 27, 55},
    {55, "Space Jail", "47_prison", 3, 0, 1, 3500, 30, 30, 4, 9,
     700, 10, 0, 0.8f, 50, 211, 383, 0.6f, 0.8f, 1, 0, 0, 1,
     45, 3, 80, 6.0f, 1, 0, 1, 15, 50, 15, 50, 50, 90},
    {67, "Acid Man", "59_acidman", 3, 1, 3, 2000, 30, 15, 2, 9,
     500, 75, 0, 0.7f, 57, 192, 458, 0.45f, 1.2f, 0, 0, 0, 0,
     17, 5, 75, 6.0f, 1, 0, 1, 18, 37, 21, 33, 26, 66},
    {69, "Wall", "52_wall", 0, 0, 2, 1000, 10, 20, 4, 6,
     600, 0, 0, 1.0f, 100, 100, 250, 0.75f, 0.8f, 1, 0, 1, 1,
     0, 0, 100, 1.0f, 0, 0, 0, 18, 34, 29, 47, 28, 60},
    {70, "Magic Port", "998_magicport", 0, 2, 0, 5000, 10, 15, 2, 0,
     9900, 0, 0, 1.0f, 100, 100, 350, 0.6f, 0.9f, 0, 0, 1, 1,
     0, 0, 100, 1.0f, 0, 0, 0, 18, 34, 29, 47, 28, 60},
};

TEST(RosterTableTest, SampleKindsCarryTheirLaneValues) {
    for (const Expected& e : kSample) {
        // Names the kind in each failure, as the checks below would otherwise print bare numbers.
        SCOPED_TRACE("kind " + std::to_string(e.kind));
        const UnitClassData d = lane(e.kind);
        EXPECT_EQ(toInt(d.kind), e.kind);
        EXPECT_EQ(d.str_Name, e.name);
        EXPECT_EQ(d.str_Folder, e.folder);
        EXPECT_EQ(static_cast<int>(d.unitTier), e.tier);
        EXPECT_EQ(static_cast<int>(d.eleType), e.ele);
        EXPECT_EQ(static_cast<int>(d.priceType), e.priceType);
        EXPECT_EQ(d.price, e.price);
        EXPECT_EQ(d.cost_BP, e.cost);
        EXPECT_EQ(d.sec_CoolTime, e.coolTime);
        EXPECT_EQ(static_cast<int>(d.appearType), e.appear);
        EXPECT_EQ(static_cast<int>(d.voiceKind), e.voice);
        EXPECT_EQ(d.maxHP, e.maxHP);
        // Values without a member in Expected, like this one, are the same for the whole sample
        // and are written directly: maxMP 50, def 0, fr_AvoidTot 16 and the shadow file.
        EXPECT_EQ(d.maxMP, 50);
        EXPECT_EQ(d.att, e.att);
        EXPECT_EQ(d.def, 0);
        EXPECT_EQ(d.range_Att, e.range);
        EXPECT_FLOAT_EQ(d.spd_Walk, e.walk);
        EXPECT_EQ(d.per_Poise, e.poise);
        EXPECT_EQ(d.halfWidth, e.halfWidth);
        EXPECT_EQ(d.bodyHeight, e.height);
        EXPECT_FLOAT_EQ(d.spineScale, e.spineScale);
        EXPECT_FLOAT_EQ(d.shadowScale, e.shadowScale);
        EXPECT_EQ(d.isFixed, e.fixed);
        EXPECT_EQ(d.isFlying, e.flying);
        EXPECT_EQ(d.isArtRight, e.artRight);
        EXPECT_EQ(d.isSkillOnly, e.skillOnly);
        EXPECT_EQ(static_cast<int>(d.skType), e.skType);
        EXPECT_EQ(d.max_CtSkill, e.maxUses);
        EXPECT_EQ(d.per_Skill, e.chance);
        EXPECT_FLOAT_EQ(d.skillDelayTime, e.interval);
        EXPECT_EQ(d.isGuardOnSkill, e.guard);
        EXPECT_EQ(d.isShotSkill, e.shot);
        EXPECT_EQ(d.isSkillMotion, e.motion);
        EXPECT_EQ(d.fr_AttImp, e.attImp);
        EXPECT_EQ(d.fr_AttTot, e.attTot);
        EXPECT_EQ(d.fr_SkImp, e.skImp);
        EXPECT_EQ(d.fr_SkTot, e.skTot);
        EXPECT_EQ(d.fr_DamTot, e.damTot);
        EXPECT_EQ(d.fr_DownTot, e.downTot);
        EXPECT_EQ(d.fr_AvoidTot, 16);
        EXPECT_EQ(d.shadowFile, "m_shadow_pure.png");
    }
}

// Lists the kinds that have an entry, 70 in all. Kind 68 is left out because building it would
// only return the defaults, which would distort the collections made from this list.
std::vector<int32_t> rosterKinds() {
    std::vector<int32_t> kinds;
    for (int32_t k = 0; k <= 67; ++k) kinds.push_back(k);
    kinds.push_back(69);
    kinds.push_back(70);
    return kinds;
}

// Facts other parts of the game rely on, checked over the whole roster.
TEST(RosterTableTest, WholeRosterFactsHold) {
    // Ordered containers, so the result can be compared with a literal whatever order the kinds
    // are visited in.
    std::map<int, int> perTier;
    std::set<int32_t> fixedKinds;
    std::map<std::string, std::set<int32_t>> byFolder;
    for (int32_t k : rosterKinds()) {
        const UnitClassData d = lane(k);
        SCOPED_TRACE("kind " + std::to_string(k));
        // The wall and the port are not counted towards the tiers, so the six expected counts add
        // up to 68, one for each kind from 0 to 67: 18 + 6 + 14 + 10 + 15 + 5.
        if (k <= 67) ++perTier[static_cast<int>(d.unitTier)];
        if (d.isFixed) fixedKinds.insert(k);
        byFolder[d.str_Folder].insert(k);
        // The two flags must agree for each kind, so code may test either of them.
        EXPECT_EQ(d.isTired, d.isTiredPerUse);
        EXPECT_EQ(d.fr_AvoidTot, 16);
        EXPECT_EQ(d.co_SayingBG, (eng::Color4B{164, 155, 125, 30}));
        // A single space is the default folder, so finding it would mean that the entry never set
        // its own.
        EXPECT_NE(d.str_Folder, " ");
        // Kind 55 is the one kind with room for prisoners; the others must report 0 and not an
        // unset value.
        EXPECT_EQ(d.jailCapacity(), k == 55 ? 3 : 0);
        for (int s = 0; s < kStatCount; ++s) EXPECT_EQ(d.levels[s].lv, 1);
    }
    EXPECT_EQ(perTier, (std::map<int, int>{{0, 18}, {1, 6}, {2, 14}, {3, 10}, {4, 15}, {5, 5}}));
    EXPECT_EQ(fixedKinds, (std::set<int32_t>{0, 1, 3, 4, 8, 9, 10, 13, 14, 17, 18, 20, 22, 23, 25,
                                             29, 30, 32, 36, 37, 48, 49, 50, 51, 55, 57, 61, 69}));
    // Groups of kinds that use one folder. Kinds 0 and 1 both land under the Farmer's folder and
    // form {0, 1}, while a folder with a single kind is dropped. Reusing a folder for a new kind
    // changes these groups and fails the comparison.
    std::set<std::set<int32_t>> shared;
    for (const auto& [folder, kinds] : byFolder) {
        if (kinds.size() > 1) shared.insert(kinds);
    }
    EXPECT_EQ(shared, (std::set<std::set<int32_t>>{{0, 1}, {3, 4}, {6, 7}, {11, 12}, {15, 16},
                                                   {20, 21}, {23, 24}, {30, 31}, {47, 56}}));
}

TEST(RosterTableTest, ExceptionsToTheCommonValues) {
    // Each container records only the kinds that differ from the common value, with their own
    // value where it matters. An empty or short list thus stands for the whole rest of the roster
    // having the common one.
    std::map<int32_t, int32_t> wisdom, saying;
    std::map<int32_t, float> growth, tiring;
    std::map<int32_t, std::string> skillAni;
    std::set<int32_t> tired, rigid, noSaying;
    std::map<int32_t, eng::Color3B> sayingColour;
    for (int32_t k : rosterKinds()) {
        const UnitClassData d = lane(k);
        if (d.wisdom != 20) wisdom[k] = d.wisdom;
        // Exact float comparison works here because 2.0 and 1.5, like the tiring times 5.0, 6.0
        // and 4.5, have exact binary forms.
        if (d.mul_AttGrowth != 2.0f) growth[k] = d.mul_AttGrowth;
        if (d.str_SkillAni != "skill_1") skillAni[k] = d.str_SkillAni;
        if (d.isTired) tired.insert(k);
        if (d.sec_Tired != 5.0f) tiring[k] = d.sec_Tired;
        if (d.isRigid) rigid.insert(k);
        if (d.isNoSaying) noSaying.insert(k);
        if (d.per_SkillSaying != 50) saying[k] = d.per_SkillSaying;
        if (d.co_SayingTxt != eng::Color3B{69, 53, 38}) sayingColour[k] = d.co_SayingTxt;
    }
    EXPECT_EQ(wisdom, (std::map<int32_t, int32_t>{{2, 30}}));
    EXPECT_EQ(growth, (std::map<int32_t, float>{{6, 1.5f}}));
    EXPECT_EQ(skillAni, (std::map<int32_t, std::string>{{3, "skill_2"}}));
    // The same two kinds have their own tiring time in the next check; the rest keep 5.0 and never
    // have the flag set.
    EXPECT_EQ(tired, (std::set<int32_t>{0, 1}));
    EXPECT_EQ(tiring, (std::map<int32_t, float>{{0, 6.0f}, {1, 4.5f}}));
    EXPECT_EQ(rigid, (std::set<int32_t>{9, 69}));
    // Kinds 9 and 69 are both rigid and without a saying, but the port, 70, is only the latter, so
    // one flag cannot stand in for the other.
    EXPECT_EQ(noSaying, (std::set<int32_t>{9, 69, 70}));
    EXPECT_EQ(saying, (std::map<int32_t, int32_t>{{16, 100}}));
    EXPECT_EQ(sayingColour, (std::map<int32_t, eng::Color3B>{{16, {255, 20, 20}}, {37, {20, 147, 255}}}));
}

// Kinds 20/21 and 23/24 share a skeleton and differ only where the roster says so.
TEST(RosterTableTest, TwinKindsDifferOnlyWhereListed) {
    // Tuples let several fields be compared in one check. The enumerations are cast to int so that
    // both sides are printable and have plain types.
    const UnitClassData a = lane(20), b = lane(21);
    // Kind 20 is fixed, costs 4000 and cools down for 24; kind 21 is not fixed, costs 4500 and
    // needs only 14.
    EXPECT_EQ(std::make_tuple(a.isFixed, static_cast<int>(a.appearType), a.price, a.sec_CoolTime),
              std::make_tuple(true, 1, 4000, 24));
    EXPECT_EQ(std::make_tuple(b.isFixed, static_cast<int>(b.appearType), b.price, b.sec_CoolTime),
              std::make_tuple(false, 2, 4500, 14));
    // The skills differ completely: type 8 with 7 uses and no motion against type 37 with -1 uses
    // and a motion.
    EXPECT_EQ(std::make_tuple(static_cast<int>(a.skType), a.max_CtSkill, a.per_Skill, a.skillDelayTime,
                              a.isSkillMotion),
              std::make_tuple(8, 7, 60, 20.0f, false));
    EXPECT_EQ(std::make_tuple(static_cast<int>(b.skType), b.max_CtSkill, b.per_Skill, b.skillDelayTime,
                              b.isSkillMotion),
              std::make_tuple(37, -1, 80, 3.0f, true));
    // Compares the twins with each other and not with numbers, so these values may be retuned as
    // long as both kinds change together.
    EXPECT_EQ(std::make_tuple(a.maxHP, a.att, a.spd_Walk, a.halfWidth, a.bodyHeight, a.fr_AttImp),
              std::make_tuple(b.maxHP, b.att, b.spd_Walk, b.halfWidth, b.bodyHeight, b.fr_AttImp));

    const UnitClassData c = lane(23), d = lane(24);
    // In this pair the listed differences are only the fixed flag and the price, 4500 against
    // 5000; the skill fields are among those that must match below.
    EXPECT_EQ(std::make_tuple(c.isFixed, c.price), std::make_tuple(true, 4500));
    EXPECT_EQ(std::make_tuple(d.isFixed, d.price), std::make_tuple(false, 5000));
    EXPECT_EQ(std::make_tuple(c.maxHP, c.att, c.range_Att, c.sec_CoolTime, c.cost_BP,
                              static_cast<int>(c.skType), c.per_Skill, c.fr_DownTot),
              std::make_tuple(d.maxHP, d.att, d.range_Att, d.sec_CoolTime, d.cost_BP,
                              static_cast<int>(d.skType), d.per_Skill, d.fr_DownTot));
}

}  // namespace
