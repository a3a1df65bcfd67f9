/*
 * Keeps a set of cached placements and spends one entry per show. A placement has to be cached
 * after init, and cached again after each show.
 */
#include "host/DesktopAdService.h"

#include "engine/Log.h"
#include "host/HostDialogs.h"

namespace host {

void DesktopAdService::cache(const std::string& placement) {
    if (!initialised_) {
        eng::log("DesktopAdService: cache of \"%s\" before init; ignored", placement.c_str());
        return;
    }
    cached_.insert(placement);
}

bool DesktopAdService::isAvailable(const std::string& placement) {
    // With the placeholder setting off, a placement can sit in the set and still not be available.
    return placeholder_ && initialised_ && cached_.count(placement) != 0;
}

void DesktopAdService::show(const std::string& placement) {
    if (!isAvailable(placement)) {
        eng::log("DesktopAdService: \"%s\" is not available; nothing shown", placement.c_str());
        return;
    }
    cached_.erase(placement);  // shown once; the game caches it again
    dialogs_.showAdPlaceholder(placement);
}

}  // namespace host
