#pragma once

#include <cstdint>

#include "actors/field/FieldTile.h"
#include "app/ScreenMetrics.h"

class BattleBaseLayer;

// One tile of the 9 x 5 battle grid: its kind, cell and occupancy, the placement highlight
// that guides the player's drags, and for a volcano tile the timer of its eruptions, which
// kill whatever stands on it.
class TileSprite final : public FieldTile {
public:
    static constexpr float kBaseInterval = 10.0f;

    // A tile of the owner's grid at a cell; with showArt false it draws nothing of its own
    // (the duel and the party game) but still has its highlight.
    static TileSprite* create(bool showArt, BattleBaseLayer* owner, TileType kind, int32_t pX, int32_t pY);

    // A fence tile is occupied for good and shows its fence on the owner's field.
    void addExtraImg();
    // Arms the tile timer again at its interval times the battle-speed factor.
    void reschedule(float factor);
    // The tile timer: a volcano tile erupts on three ticks out of ten.
    void sche_Event_tileAction(float dt);

    // --- the placement highlight -----------------------------------------------------------------
    void turnOn_PlantMode_IfAble() override;
    void turnOn_ActiveMode_IFAble_InPicketMode();
    // Blinks the highlight (restarting a blink that runs).
    void turnOn_PlantModeAnimation();
    void turnOff_PlantMode_IfAble();
    bool isHighlightOn() const;

    // Tints the tile's picture (the stage background's tint).
    void adjustColor(const eng::Color3B& colour);

    float getInterval() const { return interval_; }
    float getBaseScale() const { return baseScale_; }
    eng::Sprite* getTilePicture() const { return tilePicture_; }
    eng::Sprite* getHighlight() const { return highlight_; }

    void onEnter() override;
    void onExit() override;

private:
    template <class T, class... Args>
    friend T* eng::createAutoreleased(Args&&...);
    TileSprite() = default;
    ~TileSprite() override = default;
    bool init(bool showArt, BattleBaseLayer* owner, TileType tileKind, int32_t column, int32_t row);
    // On when the tile shares its row or its column with the tile under the finger.
    bool sharesLineWithPicketTile() const;
    void armTimer(float seconds);
    void erupt();

    BattleBaseLayer* owner_ = nullptr;  // the battle screen; not owned
    bool showArt_ = false;
    ScreenMetrics metrics_;
    float baseScale_ = 1.0f;
    float artScale_ = 1.0f;
    float interval_ = kBaseInterval;
    eng::Sprite* tilePicture_ = nullptr;  // children of the tile
    eng::Sprite* highlight_ = nullptr;
};
