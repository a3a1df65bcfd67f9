/*
 * Writes the message to standard error first, so it is out even when no box can be shown.
 */
#include "desktop/StartNotice.h"

#include <SDL.h>

#include <cstdio>

#include "desktop/SdlLibraries.h"

void tellAtStart(bool desktop, StartNotice kind, const std::string& text) {
    std::fprintf(stderr, "varnholt2: %s\n", text.c_str());
    // SDL counts subsystem starts, so the quit at the end undoes just this one and leaves an
    // earlier start alone.
    if (!desktop || SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
    // Without a display (offscreen runs) nobody could close the box.
    if (SdlLibraries::videoHasDisplay()) {
        const Uint32 flags = kind == StartNotice::Error ? SDL_MESSAGEBOX_ERROR : SDL_MESSAGEBOX_WARNING;
        if (SDL_ShowSimpleMessageBox(flags, "varnholt2", text.c_str(), nullptr) != 0) {
            std::fprintf(stderr, "varnholt2: no message box: %s\n", SDL_GetError());
        }
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
