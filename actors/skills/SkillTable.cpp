/*
 * Maps a skill type to the function that carries out its effect. The type's number is used
 * directly as the index into a constant table, and a compile-time check guarantees that each row
 * sits at its own type's place. skillEffectOf only returns the function; the caller runs it with
 * the casting unit. Many types share one function that reads the type again from the caster, so
 * the caster's skType must match the type looked up. A new type needs its row at the matching
 * place.
 */
#include "actors/skills/SkillTable.h"

#include <array>

#include "actors/skills/SkillEffects.h"
#include "engine/Log.h"

namespace skills {

// Gives types without an effect, and numbers outside the table, something callable, so a caller of
// skillEffectOf needs no null test. The unit is left unchanged.
void noEffect(UnitSprite&) { eng::log("UnitSprite_trySkill 내 스킬 타입 범위 에러 발생"); }

}  // namespace skills

namespace {

// The type is there for the compile-time check; the lookup goes by position and never reads it.
struct SkillRow {
    UnitSkType type;
    SkillEffect effect;
};

using T = UnitSkType;

// A row per skill type, in type order.
constexpr std::array<SkillRow, kSkillTypeCount> kSkillTable{{
    {T::None, skills::noEffect},
    {T::ProduceBread, skills::produceFood},
    {T::ProduceMeat, skills::produceFood},
    {T::SelfHeal, skills::selfHeal},
    {T::HealAllies, skills::healAllies},
    {T::BuffAllies, skills::buffAllies},
    {T::BuffRow, skills::buffRow},
    {T::WeakenRow, skills::weakenRow},
    {T::SummonSoldiers, skills::summonSoldiers},
    {T::Rebirth, skills::noEffect},
    {T::StoneGaze, skills::stoneGaze},
    {T::Freezing, skills::freezing},
    {T::ShotDragonBreath, skills::launchShot},
    {T::ShotFlameCannon, skills::launchShot},
    {T::ShotArrow, skills::launchShot},
    {T::ShotBurningArrow, skills::launchShot},
    {T::ShotPumpkin, skills::launchShot},
    {T::ShotAcid, skills::launchShot},
    {T::ShotBubble, skills::launchShot},
    {T::ShotKiss, skills::launchShot},
    {T::ShotRequiem, skills::launchShot},
    {T::ShotCannon, skills::launchShot},
    {T::ShotRevolver, skills::launchShot},
    {T::ShotShotgun, skills::launchShot},
    {T::ShotDragonSlave, skills::launchShot},
    {T::ShotSwordBlast, skills::launchShot},
    {T::ShotCircleOfLight, skills::launchShot},
    {T::BeamLaser, skills::beam},
    {T::BeamLightning, skills::beam},
    {T::BeamDestruction, skills::beam},
    {T::Earthquake, skills::earthquake},
    {T::ShotCruelSlash, skills::launchShot},
    {T::ShotGigaSlash, skills::launchShot},
    {T::ShotWindBreath, skills::launchShot},
    {T::BlastSmall, skills::blast},
    {T::BlastWide, skills::blast},
    {T::Unused36, skills::noEffect},
    {T::StrikeSlash, skills::strikeTarget},
    {T::StrikeSmash, skills::strikeTarget},
    {T::StrikeDraw, skills::strikeTarget},
    {T::StrikeXeno, skills::xenoStrike},
    {T::StrikeEat, skills::eat},
    {T::StrikeKick, skills::kick},
    {T::StrikePress, skills::footPress},
    {T::StrikeClaw, skills::claw},
    {T::Jail, skills::jail},
}};

// A row left out leaves an empty row (type None) past the first place, out of order.
constexpr bool isOneRowPerType() {
    // Leaving out BuffAllies, for example, would put BuffRow, number 6, at place 5 and fail here.
    // Without this check every later type would run its neighbour's effect, and the empty last row
    // would hold a null function.
    for (std::size_t i = 0; i < kSkillTable.size(); ++i) {
        if (static_cast<std::size_t>(kSkillTable[i].type) != i) return false;
    }
    return true;
}
// Evaluated while compiling, so a misplaced row stops the build and costs nothing at run time.
static_assert(isOneRowPerType(), "the skill table holds one row per skill type, in type order");

}  // namespace

SkillEffect skillEffectOf(UnitSkType type) {
    // A negative number turns into a very large unsigned one, so the single comparison below
    // catches values under and over the table's range.
    const auto i = static_cast<std::size_t>(type);
    return i < kSkillTable.size() ? kSkillTable[i].effect : skills::noEffect;
}
