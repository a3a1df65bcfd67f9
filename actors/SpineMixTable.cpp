/*
 * Expands a compact table of motions and their blend targets into a flat list of pairs, putting
 * the kind's own skill animation wherever the placeholder stands.
 */
#include "actors/SpineMixTable.h"

#include <initializer_list>

namespace {

constexpr const char* kSkill = "skill";  // stands for the kind's skill animation

struct MixRow {
    const char* from;
    std::initializer_list<const char*> to;
};

const MixRow kMixRows[] = {
    {"wait", {"wait", "walk", "attack_1", "attack_2", kSkill, "damage", "down"}},
    {"walk", {"wait", "walk", "attack_1", "attack_2", kSkill, "damage", "down"}},
    {"attack_1", {"wait", "walk", kSkill, "damage", "down"}},
    {"attack_2", {"wait", "walk", kSkill, "damage", "down"}},
    {kSkill, {"wait", "walk", "attack_1", "attack_2", "damage", "down"}},
    {"damage", {"wait", "walk"}},
    {"down", {"wait", "walk"}},
};

}  // namespace

std::vector<MotionMix> unitMotionMixes(const std::string& skillAni) {
    // This compares addresses, not text, so rows must use kSkill itself; a literal "skill" is not
    // guaranteed to match.
    const auto name = [&](const char* motion) { return motion == kSkill ? skillAni : std::string(motion); };
    std::vector<MotionMix> mixes;
    // The sum of the rows' targets: 7 + 7 + 5 + 5 + 6 + 2 + 2.
    mixes.reserve(34);
    for (const MixRow& row : kMixRows) {
        for (const char* to : row.to) mixes.push_back({name(row.from), name(to)});
    }
    return mixes;
}
