/*
 * Builds key listeners whose two callbacks stay empty until the caller sets them.
 */
#include "engine/input/EventListenerKeyboard.h"

namespace eng {

EventListenerKeyboard* EventListenerKeyboard::create() { return createAutoreleased<EventListenerKeyboard>(); }

}  // namespace eng
