#pragma once

#include <array>
#include <cstdint>

#include "engine/RefVector.h"
#include "engine/Vec2.h"
#include "state/screens/SaveLayer.h"

class CardData_MEM;
class CardSprite;
class DialogWindow;
class SpineButton;
class SummonIconSprite;

namespace eng {
class LabelAtlas;
class Menu;
class Node;
class Scene;
class Sprite;
class Touch;
}  // namespace eng

// The unit book: every collectable kind in the book's fixed order, 16 to a page, owned kinds
// plain and the others under a dark cover; a tap on an owned kind shows its card (the first
// owned card of the kind, with its levels); the tier collection panel counts the owned kinds
// of each tier. Reads the saved state and saves nothing; exit and back lead to the main menu.
//
// Split by topic: UnitBookLayer.cpp (set-up, pages, tier panel, back), UnitBookLayerTouch.cpp
// (the shown card, hit tests, touches).
class UnitBookLayer : public SaveLayer {
public:
    static constexpr int kZBackground = -50;
    static constexpr int kZMap = -49;
    static constexpr int kZPageBG = 1709;
    static constexpr int kZLabel = 1710;
    static constexpr int kZIcon = 1711;
    static constexpr int kZButton = 1712;
    static constexpr int kZCard = 1713;
    static constexpr const char* kMusic = "Sound/bgm_shop.mp3";
    static constexpr const char* kPageSound = "Sound/eff_cancel2.mp3";

    static eng::Scene* createScene();
    static UnitBookLayer* create();
    UnitBookLayer(const UnitBookLayer&) = delete;
    UnitBookLayer& operator=(const UnitBookLayer&) = delete;

    bool init() override;
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchMoved(eng::Touch*, eng::Event*) override {}
    void onTouchEnded(eng::Touch*, eng::Event*) override {}
    void onTouchCancelled(eng::Touch*, eng::Event*) override {}
    void onKeyReleased(eng::KeyCode key, eng::Event* event) override;
    void refreshCurPageSummonicons() override;
    void refreshAllUnitDataIHave() override;

    // Replaces the book by the main menu with a 1 s fade, once.
    void backScene(eng::Ref* sender);
    void moveItemLeft(eng::Ref* sender);
    void moveItemRight(eng::Ref* sender);
    void refreshCurPageLabel();
    void refreshMaxPageLabel();
    // Counts the collectable kinds and the owned ones per tier.
    void refreshUnitCount();
    // Shows the entry's card and dims the tier panel, or for null closes it and undims.
    void refreshActiveCard_1_Arr(bool silence, CardData_MEM* entry);
    bool isTouch_IconSpr(const SummonIconSprite* icon, const eng::Touch* touch) const;
    bool isTouch_ActiveCard(const eng::Touch* touch) const;
    bool isAbleToWorkState() const { return !isLeaving; }

    // The book's entries: a copy of the first owned card of each kind (is_Formed 1) or a bare
    // record of the kind (is_Formed 0), in book order.
    eng::RefVector<CardData_MEM> all_DicMEM_Arr;
    eng::RefVector<SummonIconSprite> curPage_SumIcon_Arr;
    eng::RefVector<CardSprite> activeCard_1_Arr;
    CardData_MEM* activeCardMEM = nullptr;  // an entry of all_DicMEM_Arr
    eng::Vec2 curPage_SumIcon_Pos;
    int32_t curCardPage_Dic = 1;
    int32_t maxCardPage = 1;
    std::array<int32_t, 6> amt_TierUnit{};  // collectable kinds per tier
    std::array<int32_t, 6> owned_TierUnit{};  // owned kinds per tier
    bool isLeaving = false;

    // Children of the screen.
    DialogWindow* title_Dial = nullptr;
    eng::Sprite* curPageBG = nullptr;
    eng::LabelAtlas* curCardPage_Label = nullptr;
    eng::LabelAtlas* maxCardPage_Label = nullptr;
    eng::Menu* exitMenu = nullptr;
    eng::MenuItem* exitItem = nullptr;
    SpineButton* buttonLeft = nullptr;
    SpineButton* buttonRight = nullptr;

private:
    UnitBookLayer();
    ~UnitBookLayer() override;
    template <class T, class... Args>
    friend T* eng::createAutoreleased(Args&&...);

    void initAllUnits();
    void addBG();
    void addUI();
    void createMenu();
    void turnPage(int32_t page);
};
