#pragma once

#include <cstdint>
#include <vector>

#include "battle/field/BattleBaseLayer.h"
#include "battle/party/DogScore.h"
#include "battle/party/DogStage.h"
#include "battle/party/PartyRules.h"
#include "engine/RefVector.h"
#include "engine/Vec2.h"

class DialogWindow;
class GoldGemUI;
class SpineButton;

namespace eng {
class LayerColor;
class Scene;
class Touch;
}  // namespace eng

// The party mini-game for one to four players on one device. In turns each player drags his
// item from the start port to the Moai past wandering enemies; a steal or a failed release
// costs a life, and the first to deliver the stage's goal wins the stage. It has the battle
// field base's grid, enemy list, stage holder and player state, but no summoning, waves, ports
// or battle clock, and is left only through its home button at the end.
//
// Touches: one finger carries at a time. The finger that lifts the turn item owns the carry;
// other fingers lift nothing and their moves and releases are ignored, so two players touching
// in one frame leave the item with the first touch delivered.
//
// Split over files by topic:
//   DogFoodLayer.cpp       creation, widgets, panels, lifecycle, back key, turns, frame step
//   DogFoodLayerStage.cpp  the stage: background, music, layout, enemies, tutorial hints
//   DogFoodLayerCarry.cpp  the turn item, steals, dashes, bonus items, the touch handlers
//   DogFoodLayerBalloons.cpp  the steal's and the drop's balloons kept clear of other words
//   DogFoodLayerEnd.cpp    the stage clear, the end of the game, its results and the home button
class DogFoodLayer final : public BattleBaseLayer {
public:
    static constexpr int kZPanels = 1712;
    static constexpr int kZStageWords = 1715;  // the stage-clear words and the drag demonstration's arrow
    static constexpr int kZDemoHand = 1716;
    // The turn banner lies above the hints' balloons (1738) on a plate of its own, so no
    // balloon, ring or hint edge runs through its words.
    static constexpr int kZTurnBanner = 1739;
    static constexpr int kZEnd = 1720;
    static constexpr int kZFailBalloon = 1708;
    // Item kinds of the bonus drops.
    static constexpr ItemKind kHeart = ItemKind::Heart;
    static constexpr ItemKind kWoodSword = ItemKind::WoodSword;
    static constexpr float kDropInterval = 9.0f;
    static constexpr float kEndStepInterval = 0.6f;

    // A scene with a party game for 1 to 4 players, or null when the screen cannot be made.
    static eng::Scene* createScene(int32_t players);
    // The screen alone (what the scene holds). Null on failure. Autoreleased.
    static DogFoodLayer* create(int32_t players);

    // --- creation, lifecycle and turns (DogFoodLayer.cpp) --------------------------------------------
    bool init() override;
    void onEnter() override;
    void onExit() override;
    void onKeyReleased(eng::KeyCode key, eng::Event* event) override;
    void addUI();
    void addScores();
    // The turn of a slot (slot 0 for one out of range); with several players its banner, or
    // while a won stage shows, the banner when the next stage is built.
    void setCurScore(int32_t slot);
    // After a turn: the next slot with lives plays, or the game ends.
    void changeTurn();
    void frameDraw(float dt);

    // --- the stage (DogFoodLayerStage.cpp) -----------------------------------------------------------
    void refreshStage(int32_t step);
    void showTutorial();

    // --- carrying (DogFoodLayerCarry.cpp) ------------------------------------------------------------
    void addItemByCurTurn();
    void addItem(bool isTurnItem, InitType initType, ItemKind kind);
    // Ends the turn's carry; one not delivered costs the carrier a life. Then the turn passes.
    void removeCurItem(bool isDelivered);
    void plusScoreByKind(ItemKind kind);
    bool isSafeDistance(eng::Vec2 p) const;
    UnitSprite* getClosestEnemy(eng::Vec2 p) const;
    bool isStealItem(bool isTooFast, eng::Vec2 p);
    void runEnemyDashRandom();
    eng::Vec2 modPosMoveArea(eng::Vec2 p) const;
    void killEnemy(UnitSprite* unit);
    void scheDropItem(float dt);
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchMoved(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    // A carry whose finger the system takes away ends as a release where the item lies.
    void onTouchCancelled(eng::Touch* touch, eng::Event* event) override;

    // --- the end (DogFoodLayerEnd.cpp) ---------------------------------------------------------------
    void stageClear(DogScore* winner);
    void runGameEnd();
    void gameEnd();
    void gameEndSub(float dt);

    // The panel of a slot, or null.
    DogScore* scoreOf(int32_t slot) const;
    // What a unit's or item's draw order is at its height.
    int32_t depthAt(float y) const;

    // --- fields, by their logged names ------------------------------------------------------------
    GoldGemUI* goldGemUI = nullptr;  // children of the layer
    DogStage* dogStage = nullptr;
    int32_t amtPlayer = 1;
    int32_t curTurn = 0;
    DialogWindow* turnDial = nullptr;
    eng::RefVector<DogScore> dogScoreArr;  // in slot order
    DogScore* curDogScore = nullptr;
    eng::RefVector<eng::Node> landmarkArr;  // the start port and the Moai
    UnitSprite* portUnit = nullptr;
    UnitSprite* moaiUnit = nullptr;
    eng::RefVector<ItemSprite> carryItemArr;  // the turn item, at most one
    eng::RefVector<ItemSprite> bonusItemArr;  // a dropped Heart or Wood Sword, at most one
    std::vector<eng::Vec2> dragRoute;         // drag points since the last delivery
    float sec_DashTimer = 0.0f;
    float sec_SpeedSample = 0.0f;
    eng::Vec2 pos_DragPrev;
    eng::Vec2 pos_Drag;
    SpineButton* btnHome = nullptr;
    ItemSprite* curItem = nullptr;  // the carried item; not owned apart from carryItemArr
    int32_t gameEndStep = 0;

private:
    template <class T, class... Args>
    friend T* eng::createAutoreleased(Args&&...);
    DogFoodLayer() = default;
    ~DogFoodLayer() override;
    bool init(int32_t players);

    // The stage's parts: the layout of the port and the Moai (with the tutorial's drag
    // demonstration), and the enemies.
    void placeLandmarks(bool tutorial);
    void showDragDemo();
    void placeEnemies(bool tutorial);
    // The current slot's turn banner, with several players.
    void showTurnBanner();
    // The turn banner's plate laid under its current words.
    void fitTurnPlate();
    // The Wood Sword's flight to the enemy nearest the finger, which dies 0.3 s later.
    void collectBonusItems(eng::Vec2 finger);
    // Moves a balloon of the field the least that keeps it, once it has moved by `shift` and risen
    // by `jump`, off the panels, the gem counter, the turn banner and the other words shown, and
    // inside the screen (DogFoodLayerBalloons.cpp).
    void keepBalloonClear(DialogWindow* balloon, eng::Vec2 shift, float jump);
    // Release of the carried item: a delivery at the Moai or a failure.
    void releaseCurItem();
    // The home button's scene change, once.
    void goHome();
    // A text by the party game's language rule: Korean for LangType 1, else English.
    const char* textOf(const char* english, const char* korean) const;

    // What a single player's end leaves in the state, written step by step by the end sequence.
    party_rules::SingleResult singleResult_;
    eng::LayerColor* turnPlate_ = nullptr;  // a child of turnDial
    int carryTouchId_ = -1;  // the finger that carries; -1 while none does
    bool isGoingHome_ = false;
};
