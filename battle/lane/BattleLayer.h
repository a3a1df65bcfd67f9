#pragma once

#include <cstdint>

#include "actors/field/FieldVersus.h"
#include "battle/field/BattleBaseLayer.h"
#include "content/enums/BtSpdMode.h"
#include "engine/RefVector.h"
#include "engine/Vec2.h"

class MissionUI;
class RadarSprite;
class SolarUI;

namespace eng {
class Label;
class MenuItem;
class Scene;
class Sprite;
}  // namespace eng

// The lane battle: campaign stages, infinite runs and versus battles, told apart by the three
// flags given at creation. The battle-ready screen beneath it is its versus link.
//
// Split over files by topic:
//   BattleLayer.cpp          creation, initialisation, HUD, lifecycle, back key
//   BattleLayerFrame.cpp     frame step, icon tick, reinforcements, keep-alive, battle speed
//   BattleLayerSummon.cpp    summon icons, planting cursors, placement, units put on the field
//   BattleLayerTouch.cpp     the three touch handlers and their hit tests
//   BattleLayerWaves.cpp     the ready-enemy queue, idle enemies and spawning
//   BattleLayerClock.cpp     the battle clock, the apple drop and the infinite run's refresh
//   BattleLayerMissions.cpp  missions, pre-placed units, the mission window, tile hints
//   BattleLayerPorts.cpp     magic ports, the wall and the versus base walls
//   BattleLayerCashBack.cpp  ports and BP turned into gold at the end
//   BattleLayerPicket.cpp    the picket tool
//   BattleLayerEnd.cpp       final-wave warning, loss, next button, versus records
//   BattleLayerReward.cpp    the stage and versus rewards and the stages they open
//   BattleLayerVersus.cpp    the versus link's side: handshake, the peer's messages, clock, result
class BattleLayer final : public BattleBaseLayer, public FieldVersus {
public:
    // Render bands of the lane battle.
    static constexpr int kZHud = 1703;
    static constexpr int kZPicketMenu = 1704;
    static constexpr int kZPicketActive = 1705;
    static constexpr int kZTileHint = 1706;
    static constexpr int kZWaveWarning = 1708;
    static constexpr int kZIconColumn = 1710;
    static constexpr int kZSummonIcon = 1711;
    static constexpr int kZNextDim = 1719;
    static constexpr int kZNextButton = 1720;
    static constexpr int kZMissionWindow = 1731;
    static constexpr int kZUnits = 1600;
    // The rival scores this for each unit the peer places.
    static constexpr int32_t kSummonPoints = 30;
    // Keep-alive periods a versus battle waits for the ready handshake before its silent peer
    // is handed to the dummy versus AI.
    static constexpr int32_t kHandshakeChecks = 2;

    // Null when the initialisation fails. Autoreleased.
    static BattleLayer* create(BattleReadyLink* owner, bool isVS, bool isDummyVS, bool isInfinite);

    // --- creation and lifecycle (BattleLayer.cpp) ---------------------------------------------------
    bool init() override;
    void onEnter() override;
    void onExit() override;
    void onKeyReleased(eng::KeyCode key, eng::Event* event) override;
    // The ready banner, then 5.9 s later the start and the magic ports.
    void startReady() override;
    void drawUI();
    void add_Lb_StageSec();
    void optimize_speed();
    void addStageTimer();
    void addStageScore();

    // --- frame, timers and speed (BattleLayerFrame.cpp) ---------------------------------------------
    void frameDraw(float dt);
    void frameRefresh_ParamLabel(float dt);
    void sche_BattleAddLogic(float dt);
    void sche_CheckVSMaintain(float dt);
    void changeBtSpd(eng::Ref* sender);
    void refreshBtSpd(int32_t mode);

    // --- summoning (BattleLayerSummon.cpp) ----------------------------------------------------------
    void addSummonIcon();
    void addPlantingCursor();
    void turnOn_PlantingCursor();
    void turnOff_PlantingCursor();
    bool tryAddMyUnit(SummonIconSprite* icon, TileSprite* tile);
    void cancel_PlantMode();
    // The summon icon's unit on the field; false (nothing placed) when it could not be built or
    // placed, and the icon then gives its BP back.
    bool addPartyMemeber(CardData_MEM* card, int column, int row) override;
    UnitSprite* addUnitCore(int32_t theID, UnitKind kind, int32_t pX, int32_t pY, int32_t level, int32_t, int32_t,
                            int32_t hp, int32_t mp, bool isParty, bool expBar, bool semiTransparent, bool isNoRecycle);
    UnitSprite* addUnitCore(int32_t theID, CardData_MEM* card, int32_t pX, int32_t pY, bool isParty, bool expBar,
                            bool semiTransparent, bool isNoRecycle);
    void addSkillUnit(bool isParty, UnitKind kind, int32_t pX, int32_t pY, int32_t level) override;

    // --- touches (BattleLayerTouch.cpp) -------------------------------------------------------------
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchMoved(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    bool isTouchInsideInSummonIcon(const SummonIconSprite* icon, eng::Vec2 point) const;
    bool isTouchDropItem(const ItemSprite* item, const eng::Touch* touch) const;
    bool isTouchPicketMenu(const eng::Sprite* image, const eng::Touch* touch) const;

    // --- enemy waves (BattleLayerWaves.cpp) ---------------------------------------------------------
    void settingReadyEnemyArray();
    void addEnemyToReadyArr(int32_t group, int32_t index, UnitKind kind, int32_t level, int32_t, int32_t, int32_t,
                            int32_t);
    void addEnemyToReadyArr_Core(UnitKind kind, int32_t level, int32_t, int32_t, int32_t hp, int32_t mp);
    void addWaitingEnemy();
    void addWaitEnemyTo_OPT(UnitKind kind);
    void sche_Event_addEnemy(float dt);
    // Moves a queued enemy to the back of the queue without dropping its last reference.
    void moveToBackOfQueue(UnitSprite* enemy);
    // The enemies' level for the stage's progress; 1 (logged) outside 1..5 or without a stage.
    int32_t stageEnemyLevel() const;

    // --- battle clock (BattleLayerClock.cpp) --------------------------------------------------------
    void reduce_SummonSec_Schedule(float dt);
    void sche_Event_AddBPItem(float dt);
    void refreshStage_Infinite() override;

    // --- missions (BattleLayerMissions.cpp) ---------------------------------------------------------
    void settingMission();
    void popUp_MissionWindow();
    void clickMisClose(eng::Ref* sender);
    UnitSprite* addMissionUnit(bool isParty, int32_t kind, int32_t level, int32_t, int32_t, int32_t hp, int32_t mp,
                               int32_t pX, int32_t pY);
    void failToMissionHoldLine() override;
    int32_t getHeldLine_pX() const override;
    void showTutorial();

    // --- magic ports and the wall (BattleLayerPorts.cpp) --------------------------------------------
    void addMagicPort();
    void addMagicPortEach(int32_t* rowCounter);
    bool isTry_DestroyMagicPort(bool isMine, int32_t row) override;
    // The receiver of the peer's port message: spends the port as isTry_DestroyMagicPort does
    // but reports nothing back, so a fallen port is counted once on both devices.
    bool isTry_DestroyMagicPort_FromPeer(bool isMine, int32_t row);
    void hitWall() override;
    void addBaseDefUnit_VSBattle();

private:
    UnitSprite* buildMagicPort(bool isParty, int32_t row);
    bool spendMagicPorts(bool isMine, int32_t row, bool reportToPeer);
    void spendMagicPort(UnitSprite* port, bool isMine, int32_t row, bool reportToPeer);
    // The build puff of a port appearing, falling or cashed back.
    void addBuildPuff(eng::Vec2 at, int z);
    // Where a node of the screen (a child of the layer or of one of its widgets) stands on it.
    eng::Vec2 positionOnLayer(const eng::Node* node) const;

public:
    // --- cash-back (BattleLayerCashBack.cpp) --------------------------------------------------------
    void cashBack_AllMagicport() override;
    void cashBack_0_MagicPort(float dt);
    void cashBack_mPortGold();
    void cashBack_Eff_Gold(eng::Node* from);
    void cashBack_Bread();

private:
    void cashBackPort(UnitSprite* port);

public:
    // --- picket tool (BattleLayerPicket.cpp) --------------------------------------------------------
    void addPicket();
    void turnOn_PicketActive();
    void move_PicketActive(eng::Vec2 point);
    void turnOff_PicketActive();

    // --- end of the battle (BattleLayerEnd.cpp) -----------------------------------------------------
    void viewWaveTime();
    void turnOn_isShown_END_Wave();
    void gameOver();
    void gameOverMessage();
    void openGameOverScene();
    void addGoNEXT_Btn_AferSec(bool hadCard, float seconds);
    void addGoNEXT_Btn();
    void closeScene_GoNEXT(eng::Ref* sender);
    void giveReward_Social();
    void show_VSRecord();

private:
    // Replaces the running scene through a 1 s fade; false when there is no scene.
    static bool replaceWithFade(eng::Scene* next);

public:
    // --- rewards (BattleLayerReward.cpp) ------------------------------------------------------------
    void createReward();
    void getRewardPerStageData();

private:
    void createReward_VS();
    // Opens the stage after the cleared one and, after a region's last stage, the next region.
    void openNextStage(const StageData_MEM& cleared);
    // After a region's last stage: its clear achievement.
    void reportRegionClear(const StageData_MEM& cleared);
    // The first locked record of a stage, or null.
    StageData_MEM* lockedStageRecord(int32_t region, int32_t stageNo) const;
    // A card reward: one new card of the kind, or a random draw, added to the state without a
    // save of its own; false when none was added.
    bool addRewardCard(bool isRandom, bool isPremium, int32_t kind);
    // After the reward's save: the reveal of the card it added, if any.
    void revealRewardCard();

public:
    // --- the versus link's side (BattleLayerVersus.cpp) -----------------------------------------------
    void addScoreTo(bool isToRival, eng::Vec2 at, int32_t amount) override {
        BattleBaseLayer::addScoreTo(isToRival, at, amount);
    }
    eng::Vec2 getLastDeadPoint() const override { return pos_LastDead; }
    eng::Vec2 getAbsPos_FlipSide(eng::Vec2 p) const override { return BattleBaseLayer::getAbsPos_FlipSide(p); }
    void markReadyMe() override;
    void judgeResult_VSMode(VsResultType result) override;
    void engageRivalUnit(const vs_msg::UnitBlock& block) override;
    void runRivalSkill(int32_t theID) override;
    void markReadyRival() override;
    void markReadyAck() override;
    void portDestroyedByPeer(bool senderOwnPort, int32_t row, int32_t points) override;
    void winByRivalWallDown() override;
    void syncClock(int32_t peerSecondsLeft) override;
    void dropItemFromPeer(const vs_msg::ItemBlock& block) override;
    void takeItemByRival(int32_t uniqueId, int32_t itemKind) override;
    void removeRivalUnit(const vs_msg::UnitBlock& block) override;
    void workDisconnet() override;

    // --- fields, by their logged names --------------------------------------------------------------
    int32_t cnt_HandshakeChecks = 0;  // keep-alive periods passed without the ready handshake
    eng::RefVector<UnitSprite> missionUnitArray;     // pre-placed units the protect mission guards
    eng::RefVector<eng::Sprite> fenceArray;          // the hold line's fences, also children
    eng::RefVector<UnitSprite> myMagicPortArray;     // the player's live ports, one per row
    eng::RefVector<UnitSprite> rivalMagicPortArray;  // the versus rival's ports
    bool isGoingNext = false;
    MissionUI* missionUI = nullptr;  // HUD pieces, children of the layer
    RadarSprite* radarSpr = nullptr;
    bool isPlantMode = false;
    bool isMisWindowOn = false;
    eng::Node* misWindowLayer = nullptr;           // the mission window while it is open, a child
    eng::RefVector<UnitSprite> readyEnemyArray;    // the ready-enemy queue; the front enters next
    int32_t idxPortRow = 0;
    eng::RefVector<UnitSprite> holdEnemyArray;     // holds an enemy while it moves in the queue
    eng::Vec2 pos_SummonIcon;
    eng::RefVector<eng::Sprite> plantingCursorArray;
    bool isPlantingCursorOn = false;
    bool isPicketActive = false;
    eng::Sprite* picketMenuSpr = nullptr;  // children of the layer
    eng::Sprite* picketActiveSpr = nullptr;
    bool isSharedA = false;
    bool isSharedB = false;
    eng::Label* lb_StageSec = nullptr;  // hidden; the BP panel is the screen's solarUI
    // Enemy waves and missions: the carriers of enemies still on their way into the queue
    // (children of the layer), and how the battle builds its units: the queue's enemies, the
    // mission's units and every unit put on the field (a test may put in a builder that fails).
    eng::RefVector<eng::Node> enemyFillArray;
    using UnitBuilder = decltype(&UnitSprite::create);
    UnitBuilder buildUnit = &UnitSprite::create;
    // end of the battle
    eng::MenuItem* menuGoNext = nullptr;  // the next button once shown, a child of its menu

private:
    template <class T, class Init>
    friend T* eng::createWith(Init&&);
    BattleLayer() = default;
    ~BattleLayer() override;

    // Enemy waves (BattleLayerWaves.cpp): one enemy out of the queue onto the field, and the
    // protect mission's guard against bombers placed beside its units.
    void letOutFrontEnemy();
    bool isTooCloseToMissionUnit(const UnitSprite* enemy, const TileSprite* tile) const;
    // A draw in [0, 1] with both ends possible.
    static double randomClosed01();
    // Battle clock (BattleLayerClock.cpp): nothing of the stage's enemies is left to fight.
    bool isStageCleared() const;
    // The boom-up phase and spawn count of the previous infinite stage go with it.
    void resetWavesForNewStage();
    // Missions (BattleLayerMissions.cpp).
    void placeProtectedUnits(int32_t level);
    void placeFences();

    // --- creation (BattleLayer.cpp) -----------------------------------------------------------------
    void reserveLists();

    // --- frame and speed (BattleLayerFrame.cpp) -----------------------------------------------------
    // The loss check of the frame step; false when the step ends here.
    bool checkWallDown();
    // At most one dead unit or port leaves a frame; true when one left.
    bool removeDeadEnemy();
    bool removeDeadMagicPort();
    bool removeDeadOwnUnit();
    void dropInfiniteGold(const UnitSprite* enemy);
    // Takes a unit out of its list and off the screen.
    void takeOffField(eng::RefVector<UnitSprite>& list, std::size_t index);
    void sendOldBombers(int32_t count, int32_t level);
    // Re-arms the clock, the spawn timer and the apple drop at the factor.
    void armSpeedBoundTimers(float factor);

    // --- summoning (BattleLayerSummon.cpp) ----------------------------------------------------------
    // A display unit of the card that is never put on the field (preloads and previews).
    UnitSprite* makeDisplayUnit(CardData_MEM* card);
    // Takes the preview of a placement off the screen.
    void clearPlantingPreview();
    void turnOnTileHighlights();
    void turnOffTileHighlights();
    // Puts a built unit on its tile; null when the battle refused it.
    UnitSprite* engageBuiltUnit(UnitSprite* unit, int32_t pX, int32_t pY, bool isNoRecycle);

    // --- touches (BattleLayerTouch.cpp) -------------------------------------------------------------
    bool pressSpeedButton(const eng::Touch* touch);
    // Picks up the first dropped item the touch hits; true when one was taken.
    bool pickDropItem(const eng::Touch* touch);
    // Selects or deselects the icon under the touch; false when a second tap on the selected
    // icon dropped the selection (the touch is then not claimed).
    bool selectSummonIcon(const eng::Touch* touch);
    void beginPlacement(const eng::Touch* touch);
    void movePlacement(const eng::Touch* touch);
    void endPicket(const eng::Touch* touch);
    void endPlacement(const eng::Touch* touch);
    // The fixed unit of the player that the picket removes from a tile, or null.
    UnitSprite* picketTargetOn(const TileSprite* tile) const;
};
