/*
 * Makes a FadeTo whose end opacity is fixed at 0.
 */
#include "engine/actions/FadeOut.h"

namespace eng {

FadeOut* FadeOut::create(float duration) { return createAutoreleased<FadeOut>(duration); }

}  // namespace eng
