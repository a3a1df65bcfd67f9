#pragma once

#include "engine/Node.h"

class DialogWindow;
class UnitSprite;

// The duel's status of the commanded unit: its attack multiplier ("x1.0") and, 150 x s to the
// right, its current MP.
class DuelUnStUI final : public eng::Node {
public:
    // Null when the widget cannot be made. Autoreleased.
    static DuelUnStUI* create();
    DuelUnStUI() = default;
    DuelUnStUI(const DuelUnStUI&) = delete;
    DuelUnStUI& operator=(const DuelUnStUI&) = delete;

    // Shows the unit's values; nothing without a unit.
    void refreshData(const UnitSprite* unit);

    DialogWindow* dialMulAtt = nullptr;  // children of the widget
    DialogWindow* dialMP = nullptr;

private:
    bool init() override;
    void addUI();
    DialogWindow* makeDial();

    float screenScale_ = 1.0f;
};
