#pragma once

#include "engine/Size.h"
#include "state/records/CardData_MEM.h"

// A card with a place on screen: the screen metrics a unit is laid out by, read when the
// unit is created.
class CharSprite : public CardData_MEM {
public:
    eng::Size winSize;        // visible size of the screen
    float screenScale = 1.0f; // visible width / 1920
    bool isWide = false;      // visible width at least 1280
    float walkFactor = 1.0f;  // multiplies the walking step

protected:
    CharSprite() = default;
    ~CharSprite() override = default;
    bool init() override;
};
