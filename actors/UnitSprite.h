#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "actors/CharSprite.h"
#include "actors/HitReaction.h"
#include "content/roster/UnitClassData.h"
#include "actors/UnitStates.h"
#include "app/AppTypes.h"
#include "engine/RefPtr.h"
#include "engine/RefVector.h"
#include "engine/Vec2.h"
#include "content/enums/BtType.h"
#include "state/records/ItemData_MEM.h"

namespace eng {
class Node;
class SkeletonNode;
class Sprite;
}  // namespace eng
class BattleField;
class DialogWindow;
class FieldDuel;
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
//
// In a lane battle the battle calls doAction for every unit once a frame; a strike reaches
// the target's damageJudge, whose reaction ends in damageCompleteHandler. The class is split
// over files by topic: UnitSprite.cpp (creation), UnitSpriteLane.cpp (the frame step and
// walking), UnitSpriteTargets.cpp (targeting and the strike), UnitSpriteHits.cpp (the damage
// rules), UnitSpriteReactions.cpp (hit reactions and their end), UnitSpriteRevival.cpp (pooled
// enemies), UnitSpriteLevels.cpp, UnitSpriteMotions.cpp and UnitSpriteHpBar.cpp (presentation),
// UnitSpritePictures.cpp, UnitSpriteTimers.cpp, UnitSpriteSpeech.cpp, UnitSpriteCharm.cpp,
// UnitSpriteEquip.cpp, UnitSpriteTile.cpp, and for skills UnitSpriteSkills.cpp (the check and
// the triggers), UnitSpriteSkillMotion.cpp (one use), UnitSpriteSkillEffects.cpp (the effect by
// type, whose handlers live in actors/skills/, and its visual extras), UnitSpriteJail.cpp and
// UnitSpriteConditions.cpp (stone and frozen), for duels UnitSpriteDuel.cpp (start tile and
// frame step) and UnitSpriteDuelMoves.cpp (attack, avoid and the wisdom rolls), and
// UnitSpriteParty.cpp (the party mini-game).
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

    // --- roster, levels and sell price -----------------------------------------------------------
    // Writes the kind's class data into the unit (values, levels, caps, texts, shadow).
    void initClassData();
    // Level-up steps for each stat; false when a level cap stopped one.
    bool tryLvUP(int32_t hp, int32_t mp, int32_t att, int32_t def, int32_t luck);
    // Gold paid for selling the unit: its roster price and the sum of its five stat levels.
    int32_t returnInt_SellPrice() const;
    // The level the level formulas of skills read: a card-built unit carries level -1, and any
    // level below 1 counts as 1, so no formula goes negative.
    int32_t getFormulaLevel() const;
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
    // The fatigue of a producer, once per skill use: a longer skill interval and, for the
    // farmers, a redder face per use and a bluish one when no use is left. The argument is
    // not read.
    void changeUnitStat(float dt);
    // Timer bodies: the periodic quote, the attack recovery.
    void runSche_Saying(float dt);
    void scheRecoverStat(float dt);

    // --- lane walking ----------------------------------------------------------------------------
    // The lane battle's frame step: search, walk, attack by the action state; `dst` is the
    // unit's row end.
    void doAction(float dt, eng::Vec2 dst);
    // Shared head of the frame steps: refreshes the HP bars; true when the unit may act (it has
    // appeared, is alive and is not stone or frozen).
    bool doAction_Common();
    // n random buffs of an enemy queued in an infinite run (ATT, speed, HP, MP, poise, skill
    // chance or interval, or nothing).
    void adjRandomBuff(int32_t n);
    // Frees the unit's tile: in a lane battle a fixed unit's tile (re-evaluating its
    // placement highlight while the player places a unit), in a duel any tile it holds.
    void dropCurTile();
    // The unit leaves the field: the battle frees its tile and marks it dead; in a duel a
    // fallen enemy brings a random level-1 enemy in. The flag is handed on and not read.
    void exitFromField(bool isDead);

    // --- party mini-game (UnitSpriteParty.cpp) -------------------------------------------------------
    // An enemy's frame step in the party game: it stands, wanders to random points of the field
    // or runs to a point the screen named; while the game is halted it stands, finishing a run.
    void doAction_Dog(float dt);
    // Runs to `p` (a steal, a dash), the walk animation played at `timeScale`.
    void takeCurItem_Dog(eng::Vec2 p, float timeScale);
    void takeCurItem_Dog_End();
    // The receiving unit's flash on a delivery: a blue tint, a bounce and a blink.
    void deliveryEff();
    // The screen's own words in the unit's balloon (party units never speak by themselves), back
    // over the unit; the balloon, or null for a unit without one.
    DialogWindow* sayInBalloon(const std::string& text);

    // --- targeting and attack ------------------------------------------------------------------
    // Looks for a target and stores it in targetEnemy; a lane unit takes the first opponent,
    // in the order they entered the field, that can be hit, stands on its row and is in reach.
    // True when the unit has a target afterwards.
    bool isSuccess_SearchTargetEnemy();
    // The reach rule of `self` (the asking unit) against `target`: outside lane battles every
    // target; a jail within 400 x s on either side; otherwise a target in front within the reach.
    bool isAbleAttackTarget(UnitSprite* self, UnitSprite* target);
    // Whether a hit can land: never while leaving; else as isAbleDamage_Include_Down, with a
    // dodging duel unit (runResult: the dodge result runs) and a guarded skill refusing.
    // Inline: every projectile asks it of each unit it touches, every frame.
    bool isAbleDamage(bool runResult) {
        return curActState != UnitActState::Leaving && isAbleDamage_Include_Down(runResult);
    }
    // False before the unit has appeared, once dead, stone or frozen, or without HP.
    bool isAbleDamage_Include_Down(bool runResult) {
        if (!is_Created || is_Died || curActState == UnitActState::Stone || curHP <= 0) return false;
        if (curActState == UnitActState::Avoid) return !dodgesHit(runResult);
        return !(curActState == UnitActState::Skill && isGuardOnSkill);
    }
    // An avoiding unit's dodge of a hit (runResult: the dodge result runs).
    bool dodgesHit(bool runResult);
    // True while avoiding and at least half the maximum avoid distance from the point; the
    // flag changes nothing.
    bool isSuccessAvoid_Distance(bool runResult, eng::Vec2 point);
    // Duels: a successful avoid grows the attack multiplier and readies the next turn at once, a
    // failed one resets the multiplier; either shows its mark.
    void runAvoidResultLogic(bool success);
    // Resets the attack multiplier to 1.0, or grows it by mul_AttGrowth while an attack at the
    // grown multiplier still fits in 32 bits.
    void adjCurMulAtt(bool reset);
    // Every opposing unit forgets this unit as its target and attacker, and every projectile
    // forgets it as hit.
    void releaseTargetingToMe();
    // The unit forgets its target and its last attacker.
    void releaseTargetingOfMine();
    void attackStart_Animating_On();
    void attackStart_Animating_Off();
    // The strike at the impact frame: the attack with the element multiplier and the attack
    // multiplier, which this strike uses up, to the target's damageJudge.
    void attackTarget();

    // --- damage and hit reactions ------------------------------------------------------------
    // Applies one hit: refusals, the duel's handling, defence, criticals, the bonus against
    // fixed units, instant kills, the tier difference, the status roll, the versus score, and the
    // reaction (death, a throw, a flinch or none). `position` is where the reaction refers to.
    void damageJudge(eng::Vec2 position, int32_t damage, float mul, UnitSprite* attacker, UnitTier attackerTier,
                     StainStatus status, bool isInstantKill, DamMotion motion);
    // The damage after defence, the Galactaus rule and the critical roll; never negative.
    int32_t damagedWithAttPow(int32_t att, float mul);
    // The reactions; each ends in damageCompleteHandler.
    void damageFunc(eng::Vec2 position, bool isInstantKill);
    void damageWithNoPenaltyFunc(eng::Vec2 position, bool isInstantKill);
    void downFunc(eng::Vec2 position, bool isInstantKill);
    void eatedFunc(eng::Vec2 position);
    void kickdownFunc(eng::Vec2 position);
    void footPressFunc(eng::Vec2 position);
    // The end of every reaction: rebirth, the charm's wear-off, the next state of a survivor,
    // or the fall of a dead unit.
    void damageCompleteHandler(bool isInstantKill);
    // The unit destroys itself and everything its jail holds.
    void suicideSelf();
    // Makes a fallen enemy new for the ready queue: level 1 (or the infinite run's), fresh roster
    // values, a new skeleton, the attack multiplier reset.
    void recoverStatFromDeath();
    // The fade-in of an enemy released from the ready queue; it can act and be hit after 1 s.
    void rebootAppear();
    // In a duel, the unit's AI turn ends if it holds it.
    void releaseFromAIControl();

    // --- skill use (UnitSpriteSkills.cpp, UnitSpriteSkillMotion.cpp) ----------------------------
    // May the skill fire now: a running battle, a skill, the unit on its side's list, not stone,
    // a jail with a valid target; unless forced also a free unit, its target or the projectile
    // cap, the chance and a use left.
    bool isAbleSkill(bool forced);
    // The lane step's try when the skill cooldown has run out; a refused try waits an interval.
    void trySkillByTiming();
    // The first step of every lane attack motion: a 15 % try of a unit that does not shoot.
    void tryPhySkill_inAttacking();
    // Restarts the skill cooldown: the interval in a lane battle, 0.80 to 1.19 times it elsewhere.
    void resetCurCtSkl();
    // Starts a use now (delay 0 or less) or after `delay` seconds, checked again then; the
    // cooldown restarts at once.
    void runSkill(float delay, bool forced);
    // One use: a use counted, the fatigue, the versus report, the shout, and the skill motion,
    // whose hit frame carries out the effect.
    void runSkillAction(bool recheck, bool forced);
    // End of the skill motion; a lane bomber leaves the field instead.
    void stopSkillAction();
    // End of a bomber's exit: the battle takes it off the field.
    void cbm_ExitFromMap();
    // The versus peer's skill message for an id: every rival unit carrying it uses its skill,
    // forced, when it passes the forced check, has a use left, is free and had no such use
    // within its skill interval. True when a use started.
    static bool runSkillOfVersusMsg(BattleField* battle, int32_t theID);

    // --- skill effects (UnitSpriteSkillEffects.cpp, actors/skills/) ----------------------------
    // The effect of the unit's skType at the hit frame of a use.
    void runSkillEffect_Per_SkType();
    // On the target: whether an area skill cast from casterTile reaches it on targetTile.
    bool isDamageRangeBySkill(UnitSkType type, const FieldTile* casterTile, const FieldTile* targetTile);
    // The visual extras that start with the skill animation: the foxes' heal particle, the beams.
    void runSkillEffect_Case_Mon();
    void skEff_Selfcure();
    void skEff_Energybeam();
    void skEff_Thunderbeam();
    void skEff_Plabeam();

    // --- jail and status conditions (UnitSpriteJail.cpp, UnitSpriteConditions.cpp) -------------
    // On a jail: captures the unit (release false) or glides to it and lets it out (true).
    void runPrison(UnitSprite* unit, bool release);
    // The jail's release step: the prisoner rejoins its side at half its HP (at least 10).
    void runPrison_Sub_Release(UnitSprite* unit);
    // Stone (StoneGaze: dies after 6 s) or frozen (Freezing: half HP, after 6 s dies or thaws).
    void runExtraCondition(UnitSkType type);
    // The thaw of a frozen unit.
    void runRecoverCondition();
    // Duel destinations: the point itself, shifted by an offset, or beside the target (home
    // without one).
    void setPosDst(eng::Vec2 p);
    void addPosDst(eng::Vec2 p);
    void refreshPosDst(UnitSprite* target);

    // --- duel (UnitSpriteDuel.cpp, UnitSpriteDuelMoves.cpp) -------------------------------------
    // Takes the side's start tile (a summoned unit one near its side's edge) and sets the home,
    // avoid and destination points there; false when no tile is found.
    bool setStartPos();
    // The duel's frame step: the glide toward pos_Dst, the countdowns, the turn request.
    void doAction_Duel(float dt);
    // An attack: the run-up to the target, the strike, the run home; the target reacts at once.
    void attack_Duel(UnitSprite* target);
    // An avoid starting after `delay` seconds: up to pos_Avoid and back home.
    void avoid_Duel(float delay);
    void avoid_Duel_Init();
    // Ready again: the wait motion, and the AI turn handed back.
    void setToReady();
    // The attacked unit's own avoid, timed to the attacker's hit frame; never for the unit the
    // player commands, while the avoid cools down or while the unit is busy.
    void tryAvoidAI(UnitSprite* attacker, int32_t hitFrame);
    // The wisdom rolls: a timing error in seconds, and a pass of the wisdom check.
    float getDelaySecByWisdom();
    bool isPassCheckWisdom();
    // Seconds of the attack motion's impact and end.
    float getSecAttImp() const;
    float getSecAttTot() const;

    // --- presentation ----------------------------------------------------------------------------
    // Motions on the skeleton's track 0; wait, walk and attack set curMotion.
    void run_SpMo_wait();
    void run_SpMo_walk();
    // "attack_1"; the Dravecourts pick 1 or 2 and the Kungfu Girl 1 to 3 at random.
    void run_SpMo_attack_1();
    void run_SpMo_skill_1();
    void run_SpMo_damage();
    void run_SpMo_down();
    // Clears track 0: the unit freezes in its pose.
    void run_SpMo_stop();
    void setSpnTimeScale(float t);
    // The skill (or attack) motion once, then the wait motion.
    void run_LvUP_pose();
    // The face-cut portrait: bars hidden, fully shown, the skeleton three times its base scale.
    void run_SpMo_Face_Common();
    // The portrait on its looping "fa_normal" track.
    void run_SpMo_Face_wait();
    // Faces the skeleton from one point toward another; equal x keeps the facing.
    void refreshDirection(eng::Vec2 from, eng::Vec2 to);
    // The fill slides one step toward the HP; hidden without HP.
    void refresh_HpBar();
    // The trail flashes the width before a hit and fades; hidden without HP.
    void refresh_HpDesBar();
    void viewOff_HPBar();
    // The kind's English name at a height above the unit.
    void viewOn_Name(float height);
    // The tint of a hit's status: black with dead eyes, grey stone, blue ice, else white.
    void stain_byStatus(StainStatus status);
    // White again (a farmer keeps its tired face); the dead eyes stay.
    void stain_Normal();
    // The skeleton blinks once.
    void blink_On_Spine();
    void dodge_Off_Spine();
    // Skeleton, unit and shadow fade in over t seconds.
    void fadeIn_DramaEff(float t);
    // The mark of a duel avoid rises and fades.
    void run_AvoidEffect(bool success);
    void toVisible(bool visible, eng::Node* node);
    // Removes a temporary child from the unit.
    void remove_AddChild_Handler(eng::Node* node);
    // Half the body height, as the hit effects and marks place themselves.
    int32_t halfHeight() const { return bodyHeight / 2; }

    // --- speech --------------------------------------------------------------------------------
    // Types the unit's quote in its balloon, unless the unit may not speak now: a lane
    // battle that has ended or a crowded field, a duel, a muted, face-cut or silent unit, a
    // balloon still typing, a stone, leaving or hit unit, or no quote. An enemy jail of a
    // lane battle low on HP may destroy itself first.
    void run_Saying();
    // The roll of an arriving enemy of a lane battle (not fixed, not versus): says its
    // quote in half of the cases.
    bool rollSayingOnArrival();
    // Duel units: the hidden avoid result marks.
    void add_AvoidEffect();

    void onEnter() override;
    void onExit() override;

    // --- charm and equipment -----------------------------------------------------------------
    // false: the unit goes over to the other side (lists, flag, bar tint, row end, the duel's
    // command), or a charmed unit's charm starts anew; true: a charmed unit comes back.
    void runTemptation(bool isRestore);
    // Puts on (or takes off) an item record: its bonus on the unit and the card, and the record
    // in both item lists, only when the unit's list really changes.
    void doEquip(bool equip, ItemData_MEM* record);

    // --- body and state ---------------------------------------------------------------------
    int32_t baseAtt = 0;          // ATT at the end of creation; the recovery timer steps back to it
    float spineBaseScale = 0.0f;  // skeleton node scale after the screen scale
    UnitActState curActState = UnitActState::Ready;
    UnitMotion curMotion = UnitMotion::Wait;
    bool is_Created = false;  // fully appeared; only then can it be hit
    bool isAttackAnimating = false;  // the frame step does nothing while it is set
    bool is_Died = false;
    bool isExitingField = false;  // on its way off the field from its row end; no hit turns it back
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
    FieldDuel* duelLayer = nullptr;          // duels only; the same battle as the duel screen
    int32_t unitLevel = 0;
    eng::RefPtr<CardData_MEM> curCdMEM;  // the card the unit was built from

    eng::SkeletonNode* skell_Node = nullptr;
    eng::Sprite* shadowSpr = nullptr;
    eng::Sprite* actionNode = nullptr;  // runs the unit's delayed actions

    float turnDelayTime = 0.0f;   // duel and party turn time
    float avoidDelayTime = 0.0f;  // half of it
    float curTurn = 0.0f;         // duel and party: countdown to the next turn request
    float sec_AvoidLeft = 0.0f;   // duel: countdown until the unit may avoid again
    float curCtSkl = 0.0f;        // seconds to the next skill attempt
    float curMulAtt = 1.0f;
    float btSpdMulti = 1.0f;
    float cnt_DuelAtt = 0.0f;     // duel: extra turn delay, 0.5 more with each strike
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
    // An enemy jail of a lane battle that is not versus, low on HP and uses, may destroy itself.
    void trySuicideOfJail();
    void scaleShadowAndBars();
    // The three bar pieces, any of them null.
    std::array<eng::Sprite*, 3> barPieces() const;
    void showBars(bool visible);
    void stopPieceActions();
    // The opposing side's list of the unit's battle.
    eng::RefVector<UnitSprite>& opponentsList() const;

    // Duel steps: the start tile, the glide, the countdowns, the turn request.
    FieldTile* findStartTile() const;
    FieldTile* freeTileOfHalf() const;
    void glideDuel(float dt);
    void countDownDuel(float dt);
    void requestTurn();

    // Lane steps: one walking step toward `dst`, the tile that follows it, the end of the row.
    void walkToward(float dt, eng::Vec2 dst);
    // Party steps: a new wander decision, and one 45-degree walking step toward pos_Walk.
    void decideWander_Dog();
    void walkToward_Dog(float dt);
    void followTile();
    void reachRowEnd();
    void spendRowEnd();
    void fadeOutAndExit(bool isDead);
    void startAttack();

    // Steps of damageJudge: the duel's handling (false when the hit missed an avoider), the
    // versus score of a fallen player's unit, the reaction of a dead and of a living unit.
    bool takeDuelHit(float& mul, UnitSprite* attacker);
    void sendFallenScore();
    void fall(eng::Vec2 position, bool isInstantKill, DamMotion motion);
    void surviveHit(eng::Vec2 position, bool isInstantKill, DamMotion motion, bool isStatusKept);
    // Steps of damageCompleteHandler.
    void wearOffCharm();
    void retargetAfterHit();
    void freePrisoners();
    // The skeleton tint of a hit: light red, then white again.
    void flashHitTint();
    // The hold of a flinch or a plain hit (with the body's squash unless the body is rigid),
    // then damageCompleteHandler.
    void runReaction(HitReaction::Squash bodySquash, bool isInstantKill);
    // The parts of a reaction that lock the unit in the down state.
    void lockDown();
    // Sets a skeleton slot's colour, keeping its alpha.
    void setSlotColour(const std::string& slot, float r, float g, float b);
    // The two farmers, whose face shows their fatigue.
    bool isFarmer() const;

    // Steps of the skill check and use: a use left, a unit free to start one, the unit on its
    // side's list, the shout, and a lane bomber's exit.
    bool hasSkillUseLeft() const;
    bool isFreeForSkill() const;
    bool isOnOwnSideList() const;
    void shoutSkillName();
    void leaveAfterBlast();
    // Steps of a capture: the captive stops what it does and leaves its list and the screen.
    void takePrisoner(UnitSprite* captive);
    void addJailStar();
    // The list of the unit's own side, and the unit put back on it (a prisoner rejoining).
    eng::RefVector<UnitSprite>& ownSideList() const;
    void joinOwnSide();
};
