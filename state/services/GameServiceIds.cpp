/*
 * Holds one fixed table of categories and answers two questions from it: the id string and the
 * mission target. Both go through the same search, and an unknown category gives null or 0 instead
 * of an error.
 */
#include "state/services/GameServiceIds.h"

#include <array>

namespace {

// One table row. The array's size is written out by hand and has to follow the rows: too many do
// not compile, and too few leave zeroed rows with a null id at the end.
struct Row {
    // For ranks the category is the number of versus wins that completes the rank: reportRank
    // passes its upper bound, so a bound of 15 finds ID_RANK_PRIVATE_FIRST_CLASS. The last row of
    // this kind, 2988, has to match kLastRankStepEnd there.
    GCCategory category;
    // Points to a string literal, so a caller may keep the pointer for as long as the program
    // runs.
    const char* id;
    int32_t missionTarget;  // unit missions only
};

// The ids are configuration of the game-service project; these are its resource names.
// clang-format off
constexpr std::array<Row, 45> kRows = {{
    // category  id                                  mission target
    {-100,  "ID_VS_Win_Record",                      0},
    {-99,   "ID_Infinite_Record",                    0},
    {-98,   "ID_Best_Record",                        0},
    {5,     "ID_RANK_PRIVATE",                       0},
    {15,    "ID_RANK_PRIVATE_FIRST_CLASS",           0},
    {30,    "ID_RANK_CORPORAL",                      0},
    {48,    "ID_RANK_SERGEANT",                      0},
    {68,    "ID_RANK_STAFF_SERGEANT",                0},
    {98,    "ID_RANK_SERGEANT_FIRST_CLASS",          0},
    {138,   "ID_RANK_MASTER_SERGEANT",               0},
    {188,   "ID_RANK_SECOND_LIEUTENANT",             0},
    {248,   "ID_RANK_FIRST_LIEUTENANT",              0},
    {318,   "ID_RANK_CAPTAIN",                       0},
    {398,   "ID_RANK_MAJOR",                         0},
    {488,   "ID_RANK_LIEUTENANT_COLONEL",            0},
    {588,   "ID_RANK_COLONEL",                       0},
    {788,   "ID_RANK_BRIGADIER_GENERAL",             0},
    {1088,  "ID_RANK_MAJOR_GENERAL",                 0},
    {1488,  "ID_RANK_LIEUTENANT_GENERAL",            0},
    {1988,  "ID_RANK_GENERAL",                       0},
    {2988,  "ID_RANK_GENERAL_OF_THE_ARMY",           0},
    {2990,  "ID_THE_MEMORY_OF_THE_FOREST",           0},
    {2991,  "ID_HEARTBREAKERS",                      0},
    {2992,  "ID_UNDEAD_CROWD",                       0},
    {2993,  "ID_THE_KING_OF_BEASTS",                 0},
    {2994,  "ID_FROZEN_CRYSTAL",                     0},
    {2995,  "ID_LOST_VENGEANCE",                     0},
    {2996,  "ID_THE_EMPEROR_OF_THE_FEAR",            0},
    {2997,  "ID_WOLF_KILLER",                        0},
    {2998,  "ID_BONE_BREAKER",                       0},
    {2999,  "ID_LIZARD_HUNTER",                      0},
    {3000,  "ID_CLASS_MASTER",                       0},
    {3001,  "ID_FRIENDSHIP_DESTROYER",               0},
    {3002,  "ID_SUPERIOR_TALENT",                    0},
    {3003,  "ID_GRAND_MASTER",                       0},
    {3005,  "ID_FOREST_FRIEND",                      30},
    {3006,  "ID_BURNING_BIRD",                       50},
    {3007,  "ID_MAESTRO",                            50},
    {3008,  "ID_DEMON_CALL",                         80},
    {3009,  "ID_PANDA_MASTER",                       80},
    {3010,  "ID_LIZARD_KILLER",                      30},
    {3011,  "ID_WILD_HUNTER",                        50},
    {3012,  "ID_FOR_THE_JUSTICE",                    80},
    {3013,  "ID_DRAGON_SLAYER",                      100},
    {3014,  "ID_ALIEN_MERCENARY",                    100},
}};
// clang-format on

const Row* find(GCCategory category) {
    // The first match wins, so a category entered twice would hide its second row. The search
    // compares exact values: 16 wins would find nothing here, which is why the caller must pass
    // the bound of the step.
    for (const Row& row : kRows) {
        if (row.category == category) return &row;
    }
    // Null is an ordinary answer, for example for category 0, which has no row; both callers below
    // test for it.
    return nullptr;
}

}  // namespace

const char* GameServiceIds::idOf(GCCategory category) {
    const Row* row = find(category);
    return row ? row->id : nullptr;
}

int32_t GameServiceIds::missionTarget(GCCategory category) {
    const Row* row = find(category);
    // Ranks and unlocks have 0 in their rows, so the result alone does not tell them from an
    // unknown category.
    return row ? row->missionTarget : 0;
}
