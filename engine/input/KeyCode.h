#pragma once

namespace eng {

// Key codes the game reads; the back key of the device is 6.
enum class KeyCode : int {
    NONE = 0,
    BACK = 6,
};

}  // namespace eng
