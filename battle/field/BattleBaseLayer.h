#pragma once

#include <array>
#include <cstdint>

#include "actors/BattleField.h"
#include "actors/BattleReadyLink.h"
#include "actors/UnitSprite.h"
#include "actors/bullet/BulletSprite.h"
#include "actors/item/ItemSprite.h"
#include "actors/summon/SummonIconSprite.h"
#include "battle/field/GridRules.h"
#include "battle/field/StageRules.h"
#include "battle/field/TileSprite.h"
#include "content/enums/AppearType.h"
#include "content/enums/VsResultType.h"
#include "engine/RefVector.h"
#include "engine/Vec2.h"
#include "state/screens/SaveLayer.h"

class SpineButton;
class StageData_MEM;
class StageSprite;
class StageScoreUI;
class StageTimerUI;

namespace eng {
class LabelBMFont;
class Random;
class Menu;
class MenuItem;
class Touch;
}  // namespace eng

// Base of the battle screens (the lane battle, the duel and the party mini-game): a
// progress screen that owns everything on one battle field: the 9 x 5 tile grid, the
// units of both sides, the current stage, the links to the HUD widgets, the versus
// handshake flags, and the pause, exit and speed controls.
//
// It is never made on its own. A subclass's factory stores its flags before the
// initialisation, which reads them, and the subclass's initialisation runs this one first:
//   return eng::createWith<BattleLayer>([&](BattleLayer& b) {
//       b.batRedLayer = link; b.isVSMode = isVS; b.isDummyVS = isDummyVS; b.isInfinite = isInfinite;
//       return b.init();
//   });
// The subclasses' frame steps call frameDraw first and end their frame when it answers
// false; their touch-began handlers call the base one first and refuse when it does.
//
// The battle is split over files by topic: BattleBaseLayer.cpp (lifecycle, ready banner,
// frame step, touches), BattleBaseLayerStage.cpp (the stage, BP and music),
// BattleBaseLayerGrid.cpp (the grid and its look-ups), BattleBaseLayerUnits.cpp (units on
// the field, scores), BattleBaseLayerDrops.cpp (dropped items, BP items),
// BattleBaseLayerEffects.cpp (explosions, earthquake), BattleBaseLayerMenu.cpp (pause,
// exit, result banner).
class BattleBaseLayer : public SaveLayer, public BattleField {
public:
    // Render bands of the battle screens.
    static constexpr int kZStage = -100;
    static constexpr int kZTiles = -49;
    static constexpr int kZFenceShadow = -48;
    static constexpr int kZScorePopup = 1707;
    static constexpr int kZSpeedButton = 1710;
    static constexpr int kZSpeedCaption = 1711;
    static constexpr int kZPausedPicture = 1729;
    // The field's dim while it gets ready and while the battle is paused.
    static constexpr uint8_t kDimOpacity = 140;
    // From the ready banner to the start: the subclasses call startReadyEnd this long after
    // startReady.
    static constexpr float kReadySeconds = 5.9f;
    // Frames between two ready messages while the rival has not acknowledged.
    static constexpr int32_t kReadyResendFrames = 60;
    // The exit question of the common popup; the battles use no other popup kind.
    static constexpr int kPopupExit = 3;

    BattleBaseLayer(const BattleBaseLayer&) = delete;
    BattleBaseLayer& operator=(const BattleBaseLayer&) = delete;

    // --- own virtual operations, in slot order ------------------------------------------------------
    // The ready banner: the "ready" picture, then the "wait" skeleton; the subclasses start
    // the battle 5.9 s later (startReadyEnd).
    virtual void startReady();
    // Magic ports, the wall and the hold-line mission belong to the lane battle; the base
    // versions only log (no port, no mission).
    bool isTry_DestroyMagicPort(bool isMine, int32_t row) override;
    void hitWall() override;
    void winVersusAtRowEnd() override;
    int32_t getHeldLine_pX() const override;
    void failToMissionHoldLine() override;
    virtual void cashBack_AllMagicport();
    // The infinite run's stage refresh, asked by the timer widget; the lane battle builds it.
    virtual void refreshStage_Infinite();
    // Ends a versus battle once with the result (by score: the score panel decides): the
    // result banner, the cash-back and the rewards follow. Later calls change nothing.
    virtual void judgeResult_VSMode(VsResultType result);
    // The versus peer is gone: the dummy versus AI plays the rival from now on (not after the end).
    void workDisconnet();
    // The dummy versus AI's deck and the rival's made-up record (the lane battle builds it).
    void settingDummyVSAI();
    // The dummy versus AI's tick (every 0.04 s): an item grab, then now and then one placement.
    void runAI_DummyVS();
    // A rival summon icon of the kind at the level joins the rival's deck; null when it cannot be made.
    SummonIconSprite* addAISummonIcon(UnitKind kind, int32_t level);
    bool isAlreadyContainAISummonIconArr(UnitKind kind) const;
    // The rival's deck holds at most this many icons.
    static constexpr std::size_t kDeckSize = 7;

    // --- lifecycle (BattleBaseLayer.cpp) ------------------------------------------------------------
    // The progress screen's initialisation with the stored state, then the controls.
    bool init() override;
    // Dims the field until the start.
    void readyFadeBox();
    // The battle starts: touches, clocks and spawning may act from now on.
    void startReadyEnd();
    void fadeOut_FadeBox_InStart();
    // The base frame step: the versus handshake, the pause repair and the removal of one
    // spent projectile. False when the subclass must skip the rest of its frame.
    bool frameDraw(float dt);
    // Refuses touches while a shadow screen is on, the engine is paused, before the start
    // and after the end.
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    // The live unit of a side with the lowest HP ratio (the earlier on a tie), or null.
    UnitSprite* getMostHittedUnit(bool mine) const;

    // --- the stage (BattleBaseLayerStage.cpp) -------------------------------------------------------
    // Builds the stage the battle fights on (the player's current one, the one agreed with the
    // versus peer, or an infinite run's random one) with its BP; an infinite run's refresh also
    // moves its clock near the final wave and raises its level.
    void settingStageSprite(bool isInfiniteRun, bool isRefresh);
    // Plays the stage's battle music once, when music is on.
    void refreshBGM();

    // --- the grid (BattleBaseLayerGrid.cpp) ---------------------------------------------------------
    // Builds the 45 tiles; a lane battle lays the stage's special tiles over the plain grid.
    void drawBGTile(bool showArt);
    TileSprite* returnTileWith_pXpY(int32_t pX, int32_t pY) const override;
    // Whether a point (or a touch's location) lies in the tile's touch box.
    bool isTouchTile(const TileSprite* tile, eng::Vec2 point) const;
    bool isTouchTile(const TileSprite* tile, const eng::Touch* touch) const;
    int32_t returnRangeX_Min(int32_t minRange, int32_t maxRange, bool isParty, const FieldTile* tile) const override;
    // The first tile of the grid whose touch box holds the point, or null.
    TileSprite* getpXpY_ByPos(eng::Vec2 point) const;
    // The tile on which the enemy side places a fixed unit of that appearance, or null.
    TileSprite* getTileOfFixed_ByAppearType(AppearType appearType);
    bool isPlacingUnit() const override { return curSummonIcon != nullptr; }
    // True while the selected summon icon places a walking unit (it enters at column 0).
    bool selectedIconPlacesWalker() const;

    // --- units on the field (BattleBaseLayerUnits.cpp) ----------------------------------------------
    // Places a unit on its tile and on its side's list; a cell without a tile refuses it.
    void engageUnit(UnitSprite* unit, int32_t pX, int32_t pY, bool isNoRecycle);
    void exitFromMap(bool isParty, UnitSprite* unit) override;
    void checkAchievementMission(Ach_MiType type, UnitKind kind) override;
    // Brings a unit down at once whatever its HP (volcano eruptions, a replaced fixed unit).
    void strikeDown(UnitSprite* unit);
    // The versus score popup near (x, y) and the score panel's count.
    void addScoreTo(bool isToRival, eng::Vec2 at, int32_t amount);
    // A field point mirrored about the grid's middle, in screen-independent units.
    eng::Vec2 getAbsPos_FlipSide(eng::Vec2 p) const;

    // --- dropped items (BattleBaseLayerDrops.cpp) ---------------------------------------------------
    // Drops an item near a point (kept on screen); in versus against a peer it goes to the peer.
    void droptemWithKind(OwnType owner, ItemKind kind, int32_t value, eng::Vec2 pos, int32_t bonus) override;
    // Whether the player may take the item now: never the rival's, else by its own condition.
    bool isAble_GetDropItem(bool force, ItemSprite* item) const;

    // --- field effects (BattleBaseLayerEffects.cpp) -------------------------------------------------
    void view3xBoomEff_Pos(eng::Vec2 pos) override;
    void view5xBoomEff_Pos(eng::Vec2 pos) override;
    void runEarthquakeEff() override;

    // --- pause, exit and the result banner (BattleBaseLayerMenu.cpp) --------------------------------
    void addGameMenu();
    void addExitBtn();
    // Pauses or resumes the whole engine; only after the start, and a pause not after the end.
    void playPause(eng::Ref* sender);
    // Asks through the common popup whether to leave the battle.
    void do_ExitBtnFunc(eng::Ref* sender);
    void clickPopupYes(eng::Ref* sender) override;
    void clickPopupNo(eng::Ref* sender) override;
    // Leaves the battle for the battle-ready screen (lane battles) or the main menu; without
    // force only while paused. One replacement at most.
    void gameExit(bool force);
    // Freezes every unit and shows "victory", "draw", "defeat" or "mfail"; the cash-back
    // follows 2.67 s later.
    void viewStageClear();

    // --- what actors see -------------------------------------------------------------------------------
    float getCurBatSpdMulti() const override { return curBatSpdMulti; }
    bool isVersusBattle() const override { return isVSMode; }
    bool isUnitIdInUse(int32_t theID) const override;
    bool hasBattleEnded() const override { return isBattleEnded; }
    int32_t getCntUnitsOnField() const override { return cnt_UnitsOnField; }
    eng::RefVector<UnitSprite>& getMyUnitArray() override { return myUnitArray; }
    eng::RefVector<UnitSprite>& getEnemyUnitArray() override { return enemyUnitArray; }
    const eng::RefVector<BulletSprite>& getBulletArray() const override { return bulletArray; }
    bool addBullet(BulletSprite* bullet) override;
    BtType getCurBtType() const override { return toBtType(curBtType); }
    void playEffectSound(const std::string& file) override;
    void addToField(eng::Node* node, int z) override { addChild(node, z); }
    void viewNormalDamEff(eng::Vec2 position, float multiplier) override {
        SaveLayer::viewNormalDamEff(false, position, multiplier);
    }
    void viewCritical(eng::Vec2 position, float multiplier) override {
        SaveLayer::viewCritical(false, position, multiplier);
    }
    void viewDamEff_WallPos(eng::Vec2 position) override { SaveLayer::viewDamEff_WallPos(false, position); }
    void viewItemGetEff_Pos(int32_t itemKind, eng::Vec2 position) override {
        SaveLayer::viewItemGetEff_Pos(itemKind, position);
    }
    using SaveLayer::viewMsgEff;
    void viewMsgEff(const std::string& text, eng::Vec2 position, eng::Vec2 anchor, const eng::Color3B& colour) override {
        SaveLayer::viewMsgEff(text, position, anchor, colour);
    }
    void createDamageWithNum(int32_t damage, eng::Vec2 unitPos, float unitHalfHeight, bool isParty) override {
        SaveLayer::createDamageWithNum(damage, unitPos, unitHalfHeight, isParty);
    }
    void viewString(const std::string& text, eng::Vec2 pos) override { SaveLayer::viewString(text, pos); }
    bool isRivalDummyAI() const override { return isVSMode && isDummyVS; }
    bool sendFallenScoreToVS(eng::Vec2 position, int32_t score, UnitSprite* attacker) override;
    int32_t getRecycledEnemyLevel() const override;
    bool hasBattleStarted() const override { return isBattleStarted; }
    bool isSummonPreview(const UnitSprite* unit) const override { return plantingUnitArray.contains(unit); }
    void sendSkillUseToVS(UnitSprite* unit) override;
    bool trySpendBP(bool mine, int32_t amount) override;
    // Summoned units belong to the lane battle; the base version only logs.
    void addSkillUnit(bool isParty, UnitKind kind, int32_t pX, int32_t pY, int32_t level) override;
    bool isItemIdInUse(int32_t itemID) const override;
    void getDropItem(ItemSprite* item) override;
    void runBPItem(bool mine, int32_t amount) override;
    PlayerState& getBattlePlayerState() override { return *this; }

    // --- fields, by their logged names -----------------------------------------------------------------
    BattleReadyLink* batRedLayer = nullptr;  // the battle-ready screen beneath; not owned
    eng::RefVector<UnitSprite> myUnitArray;     // also children of the layer
    eng::RefVector<UnitSprite> enemyUnitArray;  // enemies, or the versus rival's units
    eng::RefVector<BulletSprite> bulletArray;   // projectiles in flight, also children
    eng::RefVector<ItemSprite> dropItemArray;   // items lying on the field, also children
    eng::RefVector<TileSprite> tileArray;       // the 45 tiles, column-major
    eng::RefVector<TileSprite> tempTileArray;   // scratch list of candidate tiles
    eng::RefVector<SummonIconSprite> mySummonIconArray;     // at most 7
    eng::RefVector<SummonIconSprite> rivalSummonIconArray;  // the kinds the rival has used
    eng::RefVector<CardData_MEM> rivalCardArray;
    eng::RefVector<UnitSprite> plantingUnitArray;  // the preview unit of a dragged summon icon
    eng::RefVector<UnitSprite> turnUnitArray;      // the duel's turn queue
    // Keeps effect, item, skeleton and unit nodes alive so that their art is loaded before its
    // first use in battle; they are never shown.
    eng::RefVector<eng::Node> preloadArray;
    UnitSprite* myControlUnit = nullptr;  // duel; not owned
    UnitSprite* aiControlUnit = nullptr;
    StageSprite* curStageSpr = nullptr;    // the current stage, an invisible child of the layer
    StageTimerUI* stageTimerUI = nullptr;  // HUD widgets, children of the layer
    StageScoreUI* stageScoreUI = nullptr;
    int32_t amt_TileX = 0;
    int32_t amt_TileY = 0;
    float curBatSpdMulti = 0.0f;
    bool isBattleStarted = false;
    bool isGameOver = false;     // the wall fell
    bool isBattleEnded = false;  // once-guard of a cleared, judged or finished battle
    int32_t curSec_Battle = 0;
    int32_t cnt_AppearTick = 0;
    bool isShown_WaveTime = false;
    bool isShown_END_Wave = false;
    bool isBoomUpOn = false;
    int32_t sec_BoomUpLeft = 0;
    TileSprite* curPicketTile = nullptr;         // the tile under the finger; not owned
    SummonIconSprite* curSummonIcon = nullptr;  // the icon selected for placement; not owned
    bool isVSMode = false;
    bool isDummyVS = false;
    bool isInfinite = false;
    int32_t lv_Infinite = 0;
    int32_t avgCost_AI = 0;
    int32_t cnt_AITick = 0;
    int32_t tick_AIAct = 0;
    int32_t tick_AIBase = 0;
    int32_t cnt_OldBomber = 0;
    bool isReady_Me = false;
    bool isReady_Rival = false;
    bool isReady_Ack = false;
    bool isReady_Both = false;
    bool isVSAlive = false;
    eng::Vec2 pos_LastDead;
    VsResultType vsResult = VsResultType::ByScore;
    bool isMissionOK = false;
    int32_t curMissionType = 0;
    int32_t cnt_ReadyFrame = 0;
    eng::Sprite* sprPaused = nullptr;  // children of the layer (or of its menus)
    eng::MenuItem* menuExit = nullptr;
    eng::MenuItem* menuPause = nullptr;
    eng::Menu* mnPause = nullptr;
    SpineButton* spnBtSpd = nullptr;
    eng::LabelBMFont* lbBtSpd = nullptr;
    eng::Menu* mnExit = nullptr;

protected:
    BattleBaseLayer() = default;
    ~BattleBaseLayer() override;
    // Appends a projectile whatever the count (a spent port's bolt); addBullet holds the cap.
    void appendBullet(BulletSprite* bullet);

private:
    // The list of a side.
    const eng::RefVector<UnitSprite>& unitsOf(bool mine) const { return mine ? myUnitArray : enemyUnitArray; }
    // Hides the paused picture and the exit button and clears the dim.
    void hidePauseView();
    void resumeIfPaused();
    // Units stop acting: the result banner is the last state of the battle.
    void freezeUnit(UnitSprite* unit);
    // The score panel's count of this side and the rival's.
    void addToScorePanel(int32_t mine, int32_t rival);
    void addBoomEffect(eng::Vec2 pos, float skeletonScale, float nodeScale, eng::Vec2 particleVariance,
                       bool particleZFromOwnY);

    StageData_MEM* stageRecordFor(const stage_rules::StageCell& cell) const;

    // The dummy versus AI's steps (BattleBaseLayerDummyAITick.cpp).
    struct AIChoice {
        SummonIconSprite* icon = nullptr;
        TileSprite* tile = nullptr;
    };
    void grabItemForRival(eng::Random& random);
    AIChoice chooseAIPlacement(eng::Random& random);
    AIChoice chooseAIDefence(int32_t fx, int32_t fy);
    AIChoice chooseAIPlain(eng::Random& random);
    template <class Fits>
    TileSprite* freeTileOnRow(int32_t fy, int32_t from, int32_t to, Fits&& fits) const;
    void placeAIUnit(SummonIconSprite* icon, int32_t column, int32_t row);

    // Cell look-up of the grid; null where no tile was made.
    std::array<TileSprite*, grid_rules::kCells> cells_{};
    bool isLeaving_ = false;  // the battle has asked for its scene to be replaced
};
