/*
 * Makes an interval action that lets time pass and changes nothing.
 */
#include "engine/actions/DelayTime.h"

namespace eng {

DelayTime* DelayTime::create(float duration) { return createAutoreleased<DelayTime>(duration); }

}  // namespace eng
