/*
 * Looks up which slots of a skeleton get other attachments for a unit kind. Each variant kind has
 * its own constant array, and a table pairs the kind with a view of that array. The look-up walks
 * the table and returns the view without copying.
 */
#include "actors/SpineEquip.h"

#include "content/enums/UnitKind.h"

namespace {

constexpr SlotAttachment kBattleFarmer[] = {{"head", "head-01"}, {"helm", "helm-01"}, {"weapon-00", "weapon-01"}};
constexpr SlotAttachment kElfArcher2[] = {{"head", "head-01"}, {"weapon", "weapon-01"}};
constexpr SlotAttachment kSoldier2[] = {{"head", "head-01"}, {"weapon-00", "weapon-01"}};
constexpr SlotAttachment kSpartaSkeleton[] = {{"head", "head-01"}};
constexpr SlotAttachment kAngryZombie[] = {{"head", "head-01"}, {"chin-00", "chin-01"}};
constexpr SlotAttachment kBabyDragon[] = {{"head", "head-a-00"}};
constexpr SlotAttachment kDragon[] = {{"head", "head-00"}};
constexpr SlotAttachment kBoneSnake[] = {
    {"arm-bk-up-00", "arm-bk-up-00-b"}, {"arm-bk-dn-00", "arm-bk-dn-00-b"}, {"hand-bk-00", "hand-bk-00-b"},
    {"arm-fr-up-00", "arm-fr-up-00-b"}, {"arm-fr-dn-00", "arm-fr-dn-00-b"}, {"hand-fr-00", "hand-fr-00-b"},
    {"head", "head-00-b"},              {"chin", "chin-00-b"},
};

// The span only refers to its array, so the arrays must have static storage; that also keeps the
// returned span valid for the caller.
struct VariantRow {
    UnitKind kind;
    std::span<const SlotAttachment> attachments;
};

constexpr VariantRow kVariants[] = {
    {UnitKind::BattleFarmer, kBattleFarmer},     {UnitKind::ElfArcher2, kElfArcher2},
    {UnitKind::Soldier2, kSoldier2},             {UnitKind::SpartaSkeleton, kSpartaSkeleton},
    {UnitKind::AngryZombie, kAngryZombie},       {UnitKind::BabyDragon, kBabyDragon},
    {UnitKind::Dragon, kDragon},                 {UnitKind::BoneSnake, kBoneSnake},
};

}  // namespace

std::span<const SlotAttachment> spineEquipOf(int32_t unitKind) {
    for (const VariantRow& row : kVariants) {
        // Compared as plain numbers, so -1, 68 or any other unlisted number matches no row and
        // falls through to the empty span.
        if (toInt(row.kind) == unitKind) return row.attachments;
    }
    return {};
}
