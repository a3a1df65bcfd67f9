/*
 * Shows the rating dialog with the texts held so far, once init has run; the force flag and the
 * answer only reach the log.
 */
#include "host/DesktopRatingPrompt.h"

#include "engine/Log.h"
#include "host/HostDialogs.h"

namespace host {

void DesktopRatingPrompt::show(bool force) {
    if (!initialised_) {
        eng::log("DesktopRatingPrompt: show before init; ignored");
        return;
    }
    RatingAnswer answer = dialogs_.showRatingPrompt(texts_);
    eng::log("DesktopRatingPrompt: shown%s, answered %d", force ? " (forced)" : "", static_cast<int>(answer));
}

}  // namespace host
