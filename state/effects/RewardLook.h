#pragma once

#include <cstdint>

#include "engine/Color3B.h"

// What the reward popup shows for a gold (GameResType 2) or gem (any other type) reward:
// a frame of the reward sheet chosen by the amount, the caption and the number's colour.
// The amount itself goes through digitAtlasText.
struct RewardLook {
    const char* frame = nullptr;
    const char* caption = nullptr;
    eng::Color3B numberColour;

    static constexpr const char* kSheet = "Item/cashtem-ipadhd.plist";
    static RewardLook of(int32_t gameResType, int32_t amount);
};
