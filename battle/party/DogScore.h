#pragma once

#include <cstdint>
#include <string>

#include "actors/item/ItemSprite.h"
#include "engine/Node.h"
#include "engine/RefVector.h"
#include "engine/Size.h"

class DialogWindow;
class DogFoodLayer;
class UnitSprite;

namespace eng {
class Sprite;
}

// The panel of one party player in a screen corner: name, face, three hearts, a grey icon per
// item the stage needs (coloured as they are delivered) and the stages won as medals and
// stars. Its count decides when its player wins a stage.
class DogScore final : public eng::Node {
public:
    static constexpr int32_t kMaxWinMarks = 9;

    // Null when the initialisation fails. Autoreleased. `owner` may be null (no stage is won
    // then, and the names are English).
    static DogScore* create(DogFoodLayer* owner, int32_t slot);

    // One delivery; the delivery that reaches the goal wins the stage for this player. Nothing
    // once the goal is reached.
    void plusScore();
    // The new stage's goal; the count starts again.
    void resetScore(int32_t n);
    // Rebuild the icon row, the hearts and the wins.
    void refreshScore();
    void refreshLife();
    void refreshStar();
    // n is 1 or -1: a full count takes no Heart, a player without lives gains none back.
    void adjLife(int32_t n);
    // False shows the player as out; true does nothing.
    void changeTo(bool isIn);

    DogFoodLayer* ownerLayer = nullptr;  // not owned
    int32_t coPlayer = 0;
    int32_t faceKind = 0;
    UnitSprite* faceUnit = nullptr;  // inside the face window
    ItemKind itemKind = ItemKind::None;
    eng::Size panelSize;
    int32_t amtScore = 0;
    int32_t amtGoal = 2;
    int32_t curLife = 3;
    int32_t maxLife = 3;
    int32_t amtWin = 0;
    std::string strName = "Player";
    float screenScale = 1.0f;
    eng::Sprite* boxSpr = nullptr;  // children of the panel
    eng::Sprite* outCoverSpr = nullptr;
    eng::Sprite* outMarkSpr = nullptr;
    DialogWindow* nameDial = nullptr;
    eng::RefVector<ItemSprite> meatIconArr;
    eng::RefVector<eng::Sprite> heartSprArr;
    eng::RefVector<eng::Sprite> winSprArr;

private:
    template <class T, class... Args>
    friend T* eng::createAutoreleased(Args&&...);
    DogScore() = default;
    ~DogScore() override = default;
    bool init(DogFoodLayer* owner, int32_t slot);
    void addUI();
    void addFace();
};
