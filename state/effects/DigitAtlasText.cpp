/*
 * Clamps negatives to 0 before formatting, so no minus sign reaches the label.
 */
#include "state/effects/DigitAtlasText.h"

std::string digitAtlasText(int64_t value) { return std::to_string(value < 0 ? 0 : value); }
