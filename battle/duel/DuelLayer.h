#pragma once

#include <cstdint>

#include "actors/field/FieldDuel.h"
#include "battle/field/BattleBaseLayer.h"

class DuelUnStUI;
class SpineButton;

// The duel: up to three units a side on the field; the player commands his first unit with the
// attack, avoid and skill buttons while every other unit acts in AI turns handed out one at a
// time. A fallen enemy brings a random new one, so the duel lasts until the player has no unit
// left or leaves through the exit popup; then the main menu follows.
//
// Split over files by topic:
//   DuelLayer.cpp          creation, set-up, HUD, life on stage, ready banner, back key
//   DuelLayerUnits.cpp     units joining and leaving, their preload, what units ask of the duel
//   DuelLayerTurns.cpp     the frame step, the AI turns and the end
//   DuelLayerCommands.cpp  the command buttons and their touches
class DuelLayer final : public BattleBaseLayer, public FieldDuel {
public:
    static constexpr int kZHud = 1703;
    static constexpr int kZCommands = 1712;
    static constexpr int kZPreload = -100;

    // Null when the initialisation fails. Autoreleased.
    static DuelLayer* create(BattleReadyLink* owner, bool isVS, bool isDummyVS, bool isInfinite);

    // --- creation and lifecycle (DuelLayer.cpp) -----------------------------------------------------
    bool init() override;
    void onEnter() override;
    void onExit() override;
    void onKeyReleased(eng::KeyCode key, eng::Event* event) override;
    // The ready banner, then 5.9 s later the start.
    void startReady() override;
    void drawUI();
    void addUnStUI();
    void addUIBtn();

    // --- units (DuelLayerUnits.cpp) -----------------------------------------------------------------
    // A unit of the kind and level joins a side on its start tile; refused when the side has three
    // live units or no tile is found. The first of the player's units becomes the commanded one.
    void addUnit(bool mine, UnitKind kind, int32_t level, bool fadeToMiddle) override;
    // Plays every motion of the unit's kind once far off screen, so its art is loaded.
    void optLoad(UnitSprite* unit);
    UnitSprite* getMyControlUnit() const override { return myControlUnit; }
    void setMyControlUnit(UnitSprite* unit) override { myControlUnit = unit; }
    void releaseAIControlOf(const UnitSprite* unit) override;
    void joinTurnQueue(UnitSprite* unit) override;
    bool isInTurnQueue(const UnitSprite* unit) const override;
    void leaveTurnQueue(const UnitSprite* unit) override;
    void readyAttackButton() override;
    void refreshUnitStatus() override;

    // --- frame and turns (DuelLayerTurns.cpp) -------------------------------------------------------
    void frameDraw(float dt);
    // The one-second timer of the AI turns.
    void runTurnUnit(float dt);
    // The end of a turn's back step: the attack or the skill.
    void runTurnUnitCore(bool useSkill, UnitSprite* unit, UnitSprite* target);
    // After a unit has left: the duel ends when the player has no unit (a charmed enemy counts).
    void checkGameOver();

    // --- commands (DuelLayerCommands.cpp) -----------------------------------------------------------
    void changeToCommandBtns(bool active);
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;

    DuelUnStUI* duelUnStUI = nullptr;  // children of the layer
    SpineButton* spnBtAttack = nullptr;
    SpineButton* spnBtAvoid = nullptr;
    SpineButton* spnBtSkill = nullptr;
    bool isCommandBtnActive = false;

private:
    DuelLayer() = default;
    ~DuelLayer() override;
    template <class T, class Init>
    friend T* eng::createWith(Init&&);

    // The first unit of a side's list that has fallen leaves the list, the screen and every link
    // of the duel to it; true when one left.
    bool removeFallen(eng::RefVector<UnitSprite>& side);
    void forgetUnit(const UnitSprite* unit);
    // A random unit of the enemy side, or null when it has none.
    UnitSprite* pickEnemy() const;
    // The side's units with HP left.
    int32_t liveUnits(bool mine) const;
    // The commanded unit when it is ready for a command, else null.
    UnitSprite* readyControlUnit() const;
    void tapAttack(eng::Touch* touch);
    void tapAvoid(eng::Touch* touch);
    void tapSkill(eng::Touch* touch);

    bool hasHadControlUnit_ = false;  // the first own unit took command; no later one does
};
