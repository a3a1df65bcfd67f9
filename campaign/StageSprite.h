#pragma once

#include <cstdint>
#include <string>

#include "app/ScreenMetrics.h"
#include "content/stages/StageTable.h"
#include "engine/RefVector.h"
#include "engine/Sprite.h"
#include "state/records/DataTile.h"

class SaveLayer;
class StageData_MEM;

namespace eng {
class LabelAtlas;
class LabelBMFont;
class SkeletonNode;
}  // namespace eng

// One stage: the holder of its definition (filled once, when it is built, from the stage
// table for its record's region and stage number, with this build's random cut of the bomber
// and artillery groups) and, at once, its card on the region map (plate, number, level and
// progress stars, drawn once from the record's progress). Readers use the definition's
// fields directly:
//   StageSprite* stage = StageSprite::create(screen, record);
//   int32_t level = stage->monLvFor(record->prog);
class StageSprite final : public eng::Sprite, public StageDefinition {
public:
    static constexpr int kTileRoom = 10;
    static constexpr int kLockedOpacity = 140;
    static constexpr int kLevelOpacity = 250;

    // Null without a record (logged) or when the sprite cannot be set up. The owner chooses the
    // texts' language and gates the card's sound; without one the texts are English and silent.
    static StageSprite* create(SaveLayer* owner, StageData_MEM* record);

    // Fills the definition, the tiles and the two texts; runs once, at creation.
    void initClassData();
    // The random cut of one group's amount, in place (null is ignored).
    void adjustTargetAmt_Random(int32_t* amount);

    // --- the card ----------------------------------------------------------------------------------
    void addBG();
    void addStarSpr();
    // The touch pulse and the chosen swing (with its sound when the owner's effects are on).
    void activeByTouch();
    void selectedByTouch();
    // The card's opacity, at once or over a time; a locked card stays at 140 at most and the
    // level labels at 250.
    void FadeSet(int opacity);
    void FadeTo(int opacity, float seconds);

    bool isLocked() const;

    ScreenMetrics metrics;
    SaveLayer* ownerLayer = nullptr;     // not owned
    StageData_MEM* stageData = nullptr;  // not owned: a record of the owner's player state
    eng::RefVector<DataTile> dataTileArr;
    std::string stageTitle = " ";
    std::string stageDesc = " ";
    // Children of the card; null when a node could not be made.
    eng::SkeletonNode* bgSpine = nullptr;
    eng::LabelAtlas* lbStageNo = nullptr;
    eng::LabelBMFont* lb_Txt_MonLv = nullptr;
    eng::LabelAtlas* lb_Amt_MonLv = nullptr;
    eng::Sprite* starSpr[4] = {};

    static constexpr const char* kCardSkeleton = "ObbImg2/UISpn/uisp_04_mmenu";
    static constexpr const char* kStarFilled = "UI/Stage/progstar-f.png";
    static constexpr const char* kStarEmpty = "UI/Stage/progstar-e.png";
    static constexpr const char* kChosenSound = "Sound/eff_set.mp3";

private:
    template <class T, class... Args>
    friend T* eng::createAutoreleased(Args&&...);
    StageSprite() = default;
    ~StageSprite() override = default;
    bool init(SaveLayer* owner, StageData_MEM* record);
    // The opacity each part takes when the card is asked for `opacity`.
    uint8_t plateOpacity(int opacity) const;
    static uint8_t levelOpacity(uint8_t plate, int asked);
};
