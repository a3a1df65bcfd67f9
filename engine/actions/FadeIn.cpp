/*
 * Makes a FadeTo whose end opacity is fixed at 255.
 */
#include "engine/actions/FadeIn.h"

namespace eng {

FadeIn* FadeIn::create(float duration) { return createAutoreleased<FadeIn>(duration); }

}  // namespace eng
