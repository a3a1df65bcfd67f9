#pragma once

#include <string>

// Finds the system font the desktop draws text with: one that covers Latin, Hangul and
// Japanese (Noto Sans CJK), else whatever fontconfig offers for Korean text.
class SystemFont final {
public:
    // The font file, or empty when there is none (text is then drawn as boxes).
    static std::string path();

private:
    static std::string findPath();
};
