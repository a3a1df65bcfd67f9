/*
 * Decides whether a listener may receive input now, from its flag, priority and node.
 */
#include "engine/input/EventListener.h"

#include "engine/Node.h"

namespace eng {

bool EventListener::isAvailable() const {
    if (!enabled_) return false;
    if (fixedPriority_ != 0) return true;
    return node_ && node_->isRunning();
}

}  // namespace eng
