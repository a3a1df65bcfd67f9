#pragma once

#include "units/screens/MenuLayer.h"
#include "units/widgets/TierCollectionPanel.h"

namespace eng {
class Scene;
}  // namespace eng

// The fusion screen, the unit screens' third tab: the owned cards in pages of 16 like its sister
// screens, the fusion tray at the bottom left into which two cards are dragged and fused, and the
// tier collection panel at the left edge. A tap shows a card, a drag onto the trash can sells it,
// onto the page or a page button moves it within the collection. Back leads to the region map.
//
// Split by topic: FusionLayer.cpp (set-up, the tier panel, the covers, back), FusionLayerTouch.cpp
// (the drag machine).
class FusionLayer : public MenuLayer {
public:
    static constexpr const char* kMusic = "Sound/bgm_city.mp3";
    static constexpr const char* kBackSound = "Sound/eff_cancel2.mp3";

    static eng::Scene* createScene();
    static FusionLayer* create();

    bool init() override;
    void onEnter() override;
    // Rebuilds the tier collection panel.
    void refreshAllUnitDataIHave() override;
    // Saves and leaves for the region map; nothing while the screen is busy.
    void backScene(eng::Ref* sender) override;
    // The ready-for-fusion cover on the page icons whose card lies in the tray, off on the others.
    void refreshFusionCover_InCurSumIconArr() override;

    // Touches are refused while a card show runs, the shop opens or a popup asks its question.
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchMoved(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;

    void createUI();
    // Recounts the roster's kinds and the owned ones per tier.
    void refreshUnitCount();

    // What the panel shows, by tier: the roster's collectable kinds, and how many of them are owned.
    std::array<int32_t, tier_collection::kTierCount> tierKindCount{};
    std::array<int32_t, tier_collection::kTierCount> tierOwnedCount{};

protected:
    void playScreenMusic() override;

private:
    template <class T, class... Args>
    friend T* eng::createAutoreleased(Args&&...);
    FusionLayer() = default;
    ~FusionLayer() override = default;

    // --- the drag machine (FusionLayerTouch.cpp) ---------------------------------------------------
    // The tray's button and ready icons; true when one took the touch.
    bool pressTray(eng::Touch* touch);
    void liftPageIcon(SummonIconSprite* icon, eng::Touch* touch);
    void movePageCarry(eng::Touch* touch);
    // False when the drop opened the sell popup, which keeps the carry.
    bool dropPageCarry(eng::Touch* touch);
};
