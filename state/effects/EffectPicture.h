#pragma once

// A resource file (picture or font) and the scale it is drawn at.
struct EffectPicture {
    const char* file = nullptr;
    float scale = 1.0f;
};
