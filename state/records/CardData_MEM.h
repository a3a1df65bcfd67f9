#pragma once

#include <cstdint>

#include "engine/Node.h"
#include "engine/RefVector.h"
#include "state/records/ItemData_MEM.h"

// A card is an engine node because the unit object derives from it; a card on its own
// is never added to a scene.
using CardDataBase = eng::Node;

// One owned unit card: its kind, stats, levels, formation slot and equipped items.
// The unit object derives from it, so a unit is a card with a body.
class CardData_MEM : public CardDataBase {
public:
    static constexpr int kEquipCapacity = 8;

    // New card with every value 0 (the target of copyValue or of the save reader), autoreleased.
    static CardData_MEM* create();

    // Kind, the seven stats and the five (cap, level) pairs become -1; formation and
    // bonuses 0; the equipped items stay.
    void setValueEmpty();
    // True exactly when max HP, max MP, ATT, DEF and LUCK are all -1.
    bool isValueEmpty() const;
    // Takes src's stored values and replaces the equipped items by copies of src's.
    // Copying a card onto itself leaves it as it is.
    void copyValue(const CardData_MEM* src);
    // Takes src's stored values but keeps its own equipped items (their records stay the same objects).
    void copyStats(const CardData_MEM* src);
    // Mean of the five stat levels, truncated toward zero.
    int32_t getAvgLv() const;

    // Fills the card from the roster when it is empty (levels 1, the kind's caps, current HP
    // and MP at the maxima); false when it is not empty.
    bool fillFromRosterIfEmpty();

    // Steps of one stat for a fused card: (a's level + b's level) / 2 (toward zero) plus
    // the bonus, but not above the cap and never negative.
    static int32_t fusionLevelSteps(int32_t levelA, int32_t levelB, int32_t bonus, int32_t cap);
    // New card (autoreleased, in no list) fusing a and b, which stay as they are: the fused
    // kind filled from the roster, each stat levelled by fusionLevelSteps (bonus 2..5 when
    // a and b share a kind, else 0) yet never past its cap, current HP at the new maximum;
    // no formation, bonuses or items. Null with a log line when a source is missing.
    static CardData_MEM* getFusion(const CardData_MEM* a, const CardData_MEM* b);

    // Stored values.
    int32_t unitKind = 0;  // UnitKind
    int32_t maxHP = 0;
    int32_t maxMP = 0;
    int32_t curHP = 0;
    int32_t curMP = 0;
    int32_t att = 0;
    int32_t def = 0;
    int32_t luck = 0;
    int32_t maxLvHP = 0, lvHP = 0;  // each pair: level cap, then level
    int32_t maxLvMP = 0, lvMP = 0;
    int32_t maxLvAtt = 0, lvAtt = 0;
    int32_t maxLvDef = 0, lvDef = 0;
    int32_t maxLvLuck = 0, lvLuck = 0;
    uint8_t is_Formed = 0;
    int32_t idxFormed = 0;  // formation slot, 0 = leader
    int32_t hp_EQ = 0;      // equipment bonuses, in the order of ItemEffType 3 to 7
    int32_t mp_EQ = 0;
    int32_t att_EQ = 0;
    int32_t def_EQ = 0;
    int32_t luck_EQ = 0;
    eng::RefVector<ItemData_MEM> unitEqArr_MEM;

    // Filled when a unit is built on the card; not stored.
    int32_t theID = 0;
    float spd_Walk = 0.0f;
    int32_t wisdom = 0;
    int32_t range_Att = 0;
    int32_t cost_BP = 0;
    int32_t per_Poise = 0;
    int32_t sec_CoolTime = 0;

protected:
    template <class T, class... Args>
    friend T* eng::createAutoreleased(Args&&...);
    CardData_MEM() = default;
    ~CardData_MEM() override = default;
    bool init() override;
};
