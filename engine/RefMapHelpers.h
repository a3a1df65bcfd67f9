#pragma once

namespace eng {

// For caches that keep their values in a map of name -> RefPtr: forgets the values nothing
// but the map holds.
template <class Map>
void eraseUnused(Map& map) {
    for (auto it = map.begin(); it != map.end();) {
        if (it->second->getReferenceCount() == 1) {
            it = map.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace eng
