#pragma once

namespace eng {

// For caches that hold one reference per value in a map of name -> Ref*.

// Releases and forgets the values nothing but the map holds.
template <class Map>
void releaseUnused(Map& map) {
    for (auto it = map.begin(); it != map.end();) {
        if (it->second->getReferenceCount() == 1) {
            it->second->release();
            it = map.erase(it);
        } else {
            ++it;
        }
    }
}

template <class Map>
void releaseAll(Map& map) {
    for (auto& entry : map) entry.second->release();
    map.clear();
}

}  // namespace eng
