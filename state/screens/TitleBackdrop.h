#pragma once

#include "state/effects/EffectStage.h"

// The title picture with the game's logo in the screen's language: shown in full on the
// title, dimmed behind the buttons of the main menu and the battle-ready screen.
class TitleBackdrop {
public:
    explicit TitleBackdrop(const EffectStage& stage) : stage_(stage) {}

    // Adds the picture (z -50) and the logo (z -49); with dim set both fade to the opacity
    // (0..255) over 0.3 s. The first flag is false at every caller and adds nothing.
    void addTitleBG(bool withUnits, bool dim, int opacity);

private:
    EffectStage stage_;
};
