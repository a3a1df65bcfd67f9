#pragma once

#include <vector>

namespace eng {

// Collects the arguments of factories called as create(a, b, ..., nullptr)
// (Sequence, Spawn, Menu): they stop at the first null, as a list ended by nullptr reads.
template <class T, class... Args>
std::vector<T*> nullTerminatedList(Args... args) {
    std::vector<T*> list;
    list.reserve(sizeof...(Args));
    bool ended = false;
    auto add = [&](T* item) {
        if (!item) ended = true;
        if (!ended) list.push_back(item);
    };
    (add(static_cast<T*>(args)), ...);
    return list;
}

}  // namespace eng
