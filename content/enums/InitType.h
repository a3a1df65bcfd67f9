#pragma once

#include <cstdint>

// How an item node is shown: Dropped plays the drop animation and then can be collected;
// Plain is the picture without the holder, Bare the picture without holder and shadow;
// Clipped clips the picture to a 120 x screen scale square, Slotted adds a slot frame behind
// it; Held is the picture and the holder without the shadow.
enum class InitType : int32_t { Dropped = 0, Plain, Bare, Clipped, Slotted, Held };
inline constexpr int32_t kInitTypeMax = 5;

// Presentation of a received number; a number out of range is logged and becomes Plain,
// which neither animates nor collects itself.
InitType toInitType(int32_t raw);
