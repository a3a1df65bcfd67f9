#pragma once

#include <array>
#include <cstdint>

#include "actors/CharSprite.h"
#include "content/roster/UnitClassData.h"
#include "actors/UnitStates.h"
#include "app/AppTypes.h"
#include "engine/RefPtr.h"
#include "engine/RefVector.h"
#include "engine/Vec2.h"
#include "content/enums/BtType.h"
#include "state/records/ItemData_MEM.h"

namespace eng {
class SkeletonNode;
class Sprite;
}  // namespace eng
class BattleField;
class DialogWindow;
class FieldTile;

// One unit: a fighter of a lane battle, a duel or the party mini-game, a picture of a unit
// on a screen, or a display-only read of a kind's roster values. It is a card (its stats
// live in the card part) with a body: the roster values, its state in battle and its
// pictures (skeleton, shadow, HP bars, speech balloon).
//
// A display-only unit has its values, levels, texts, scaled body sizes and balloon but no
// skeleton, bars or fade; it is never added to a scene and goes away at the end of the
// frame, so its reader copies what it needs at once:
//   UnitSprite* u = UnitSprite::create(true, nullptr, 1, lang, BtType::DisplayOnly, nullptr, 0,
//                                      UnitKind::Farmer, 0, 0, true, false, false);
//   const int32_t cost = u->cost_BP;
class UnitSprite final : public CharSprite, public UnitRosterValues {
public:
    // Tag of the skeleton child.
    static constexpr int kSkeletonTag = 99;

    // A new unit under reference counting, or null when its creation fails. With a card the
    // card's kind wins over `kind`; an empty card is filled with the roster values, any
    // other card gives the unit its values and copies of its items. `theID` 0 draws an id
    // that no unit of `layer` carries. HP and MP of 0 or less mean full.
    static UnitSprite* create(bool isDataOnly, CardData_MEM* card, int32_t level, LangType langType, BtType btType,
                              BattleField* layer, int32_t theID, UnitKind kind, int32_t hp, int32_t mp, bool isParty,
                              bool isExpBar, bool isHalfAppear);

    // --- roster and stats -------------------------------------------------------------------
    // Writes the kind's class data into the unit (values, levels, caps, texts, shadow).
    void initClassData();
    // Level-up steps for each stat; false when a level cap stopped one.
    bool tryLvUP(int32_t hp, int32_t mp, int32_t att, int32_t def, int32_t luck);
    // Draws the duel and party turn time and its half; returns the half.
    float randMaxCts();

    // --- pictures ------------------------------------------------------------------------------
    // Loads (or reloads) the skeleton of the kind's folder, scaled, mirrored to face the
    // unit's side, with the kind's variant attachments, at opacity 0. A kind without a
    // folder only logs; missing files give a stand-in skeleton.
    void attachSpineData();
    void settingSpineEquip();
    void setMix_Spine();
    // The bar frame, trail and fill, at opacity 0.
    void addUI_HPBar();
    // Half appearance over 0.5 s; it does not complete.
    void fadeToMiddle();
    // Full appearance: 0.5 s after a half appearance, else 1.0 s.
    void fadeToFull();
    // Full appearance over t seconds (0: at once); ends in creatingComplete.
    void fadeToFull(float t);
    void fadeToFull_AtOnce_ForFaceCut();
    // Everything at full opacity; from now on the unit can be hit.
    void creatingComplete();

    // --- timers --------------------------------------------------------------------------------
    // Stores the speed factor and arms the unit's timers again with it.
    void rescheduleByBtSpd(float f);
    void unscheduleAll();
    // Timer bodies: fatigue of the producers, the periodic quote, the attack recovery.
    void changeUnitStat(float dt);
    void runSche_Saying(float dt);
    void scheRecoverStat(float dt);
    // Types the unit's quote in its balloon, unless the unit may not speak now: a lane
    // battle that has ended or a crowded field, a duel, a muted, bar-less, face-cut or
    // silent unit, a balloon still typing, a stone, leaving or hit unit, or no quote.
    void run_Saying();
    // The roll of an arriving enemy of a lane battle (not fixed, not versus): says its
    // quote in half of the cases.
    bool rollSayingOnArrival();
    // Duel units: the hidden avoid result marks.
    void add_AvoidEffect();

    void onEnter() override;
    void onExit() override;

    // --- hits, charm and equipment ------------------------------------------------------------
    // Whether a hit can land: never while leaving; else as isAbleDamage_Include_Down, with a
    // dodging duel unit (runResult: the dodge result runs) and a guarded skill refusing.
    bool isAbleDamage(bool runResult);
    // False before the unit has appeared, once dead, stone or frozen, or without HP.
    bool isAbleDamage_Include_Down(bool runResult);
    // True while avoiding and at least half the maximum avoid distance from the point.
    bool isSuccessAvoid_Distance(bool runResult, eng::Vec2 point);
    // Duels: a successful avoid grows the attack multiplier, a failed one resets it.
    void runAvoidResultLogic(bool success);
    // Applies one hit: refusals, defence, the tier difference and instant kills. A unit brought
    // to 0 HP lets go of everything that targets it. Reactions, criticals and the status roll
    // are not built yet.
    void damageJudge(eng::Vec2 position, int32_t damage, float mul, UnitSprite* attacker, UnitTier attackerTier,
                     StainStatus status, bool isInstantKill, DamMotion motion);
    // Every opposing unit forgets this unit as its target and every projectile forgets it as hit.
    void releaseTargetingToMe();
    // false: the unit goes over to the other side (lists, flag, bar tint, row end); true: back.
    void runTemptation(bool isRestore);
    // Puts on (or takes off) an item record: its bonus on the unit and the card, and the record
    // in both item lists, only when the unit's list really changes.
    void doEquip(bool equip, ItemData_MEM* record);

    // --- the field ---------------------------------------------------------------------------
    // Frees the unit's tile: in a lane battle a fixed unit's tile (re-evaluating its
    // placement highlight while the player places a unit), in a duel any tile it holds.
    void dropCurTile();

    // --- body and state ---------------------------------------------------------------------
    int32_t baseAtt = 0;          // ATT at the end of creation; the recovery timer steps back to it
    float spineBaseScale = 0.0f;  // skeleton node scale after the screen scale
    UnitActState curActState = UnitActState::Ready;
    UnitMotion curMotion = UnitMotion::Wait;
    bool is_Created = false;  // fully appeared; only then can it be hit
    bool isAttackAnimating = false;
    bool is_Died = false;
    LangType langType = LangType::English;
    BtType btType = BtType::DisplayOnly;
    bool isParty = false;  // the player's side
    bool isExpBar = false;
    bool isDataOnly = false;
    bool isNoRecycle = false;
    bool isHalfAppear = false;
    bool isFaceCut = false;
    bool isBarOff = false;
    bool isMuted = false;  // never speaks (party units, illustrations)
    BattleField* battleBaseLayer = nullptr;  // any mode; not owned
    BattleField* battleLayer = nullptr;      // lane battles only
    BattleField* duelLayer = nullptr;        // duels only
    int32_t unitLevel = 0;
    eng::RefPtr<CardData_MEM> curCdMEM;  // the card the unit was built from

    eng::SkeletonNode* skell_Node = nullptr;
    eng::Sprite* shadowSpr = nullptr;
    eng::Sprite* actionNode = nullptr;  // runs the unit's delayed actions

    float turnDelayTime = 0.0f;   // duel and party turn time
    float avoidDelayTime = 0.0f;  // half of it
    float curTurn = 0.0f;         // duel and party: countdown to the next turn request
    float sec_AvoidLeft = 0.0f;   // duel: countdown until the unit may avoid again
    float addTurnDelay = 0.0f;    // duel: extra turn delay
    float curCtSkl = 0.0f;        // seconds to the next skill attempt
    float curMulAtt = 1.0f;
    float btSpdMulti = 1.0f;
    float cnt_DuelAtt = 0.0f;
    bool isCharmed = false;
    int32_t cnt_Charm = 0;
    int32_t cnt_SkillLeft = 0;

    int32_t barOpacity = 255;
    eng::Sprite* hpBar_Base = nullptr;
    eng::Sprite* hpBar_Fill = nullptr;
    eng::Sprite* hpBar_Trail = nullptr;
    int32_t hp_Shown = 0;
    int32_t hp_TrailShown = 0;

    DialogWindow* sayingWin = nullptr;  // speech balloon

    int32_t lineY = 0;  // row on the field
    eng::Vec2 pos_Walk;  // the point the unit walks or runs to (its row's end in a lane battle)
    float lastZOrderY = 0.0f;
    UnitSprite* targetEnemy = nullptr;   // not owned
    UnitSprite* lastAttacker = nullptr;  // not owned
    eng::RefVector<UnitSprite> prisonUnitArr;  // units held by the jail skill
    float lastDamMul = 0.0f;  // multiplier of the last hit taken, shown by the hit effects
    FieldTile* curTile = nullptr;  // not owned
    eng::Vec2 pos_Home;
    eng::Vec2 pos_Avoid;
    eng::Vec2 pos_Dst;
    float dis_MaxAvoid = 0.0f;
    StainStatus curStain = StainNormal;
    float co_FaceMul = 1.0f;
    eng::Sprite* avoidOkSpr = nullptr;
    eng::Sprite* avoidBadSpr = nullptr;
    eng::RefVector<ItemData_MEM> carriedItemArr_MEM;  // filled only by the versus decoder

private:
    UnitSprite() = default;
    ~UnitSprite() override;
    bool init() override;

    void takeCardValues();
    void buildPictures();
    // The speech balloon, centred above the body.
    void addSayingWin();
    bool isQuietNow() const;
    void scaleShadowAndBars();
    // The three bar pieces, any of them null.
    std::array<eng::Sprite*, 3> barPieces() const;
    void stopPieceActions();
};
