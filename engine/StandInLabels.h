#pragma once

#include "engine/Rect.h"
#include "engine/Renderer.h"
#include "engine/StandInPaint.h"

namespace eng {

// A label's words as large as fit its box of `shape`, centred there, in the paint's caption colours.
TextRun standInLabelRun(const StandInPaint& paint, const StandInPaint::Label& label, const Rect& shape);

}  // namespace eng
