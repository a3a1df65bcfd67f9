#pragma once

#include "engine/Vec2.h"
#include "units/screens/MenuLayer.h"

class DialogWindow;

namespace eng {
class Node;
class Scene;
}  // namespace eng

// The status screen: the unit screens' second tab, showing only the formation; a tapped
// formation icon shows its card and fills the information panel with the unit's element,
// description and skill. No pages, page buttons, trash can or drag; back leads to the region map.
class StatusLayer : public MenuLayer {
public:
    static constexpr const char* kMusic = "Sound/bgm_factory.mp3";
    static constexpr const char* kBackSound = "Sound/eff_cancel2.mp3";

    static eng::Scene* createScene();
    static StatusLayer* create();

    bool init() override;
    void onEnter() override;
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    // Saves and leaves for the region map; nothing while a card show runs or the shop opens.
    void backScene(eng::Ref* sender) override;

    void createUI();
    void createMenu();
    // The information panel for the card's unit, or the hint for null.
    void refreshUnitPanel(const CardData_MEM* card);

    eng::Vec2 unitInfo_Pos;
    // Children of the screen (or of the panel holder).
    eng::Node* unitInfo_Node = nullptr;
    DialogWindow* eleName_Dial = nullptr;
    eng::Node* eleImg_Node = nullptr;
    DialogWindow* unitDesc_Dial = nullptr;
    DialogWindow* skillName_Dial = nullptr;
    DialogWindow* skillDesc_Dial = nullptr;

protected:
    void playScreenMusic() override;

private:
    template <class T, class... Args>
    friend T* eng::createAutoreleased(Args&&...);
    StatusLayer() = default;
    ~StatusLayer() override = default;

    DialogWindow* addPanelText(DialType preset, eng::Vec2 origin, int z);
};
