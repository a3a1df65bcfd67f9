/*
 * Builds touch listeners that start with empty callbacks and swallowing off.
 */
#include "engine/input/EventListenerTouchOneByOne.h"

namespace eng {

EventListenerTouchOneByOne* EventListenerTouchOneByOne::create() {
    return createAutoreleased<EventListenerTouchOneByOne>();
}

}  // namespace eng
