#pragma once

#include <vector>

#include "engine/actions/FiniteTimeAction.h"

namespace eng {

// Collects the arguments of Sequence::create(a, b, ..., nullptr) and Spawn::create:
// they stop at the first null, as a list ended by nullptr reads.
template <class... Actions>
std::vector<FiniteTimeAction*> actionList(Actions... actions) {
    std::vector<FiniteTimeAction*> list;
    bool ended = false;
    auto add = [&](FiniteTimeAction* a) {
        if (!a) ended = true;
        if (!ended) list.push_back(a);
    };
    (add(static_cast<FiniteTimeAction*>(actions)), ...);
    return list;
}

}  // namespace eng
