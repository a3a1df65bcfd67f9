/*
 * Starts SDL, SDL2_image and SDL2_ttf in turn and shuts down in the reverse order. Missing picture
 * formats are only logged, while ok_ stays false without SDL2_ttf.
 */
#include "desktop/SdlLibraries.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include "engine/Log.h"

SdlLibraries::SdlLibraries() {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        eng::log("SdlLibraries: SDL did not start: %s", SDL_GetError());
        return;
    }
    const int formats = IMG_INIT_PNG | IMG_INIT_JPG;
    // IMG_Init may bring up just one of the two formats, so both bits are compared.
    image_ = (IMG_Init(formats) & formats) == formats;
    if (!image_) eng::log("SdlLibraries: SDL2_image without PNG or JPEG: %s", IMG_GetError());
    ttf_ = TTF_Init() == 0;
    if (!ttf_) {
        eng::log("SdlLibraries: SDL2_ttf did not start: %s", TTF_GetError());
        return;
    }
    ok_ = true;
}

bool SdlLibraries::videoHasDisplay() {
    const char* driver = SDL_GetCurrentVideoDriver();
    // The driver is null while video is not started.
    return driver && SDL_strcmp(driver, "offscreen") != 0 && SDL_strcmp(driver, "dummy") != 0;
}

SdlLibraries::~SdlLibraries() {
    if (ttf_) TTF_Quit();
    if (image_) IMG_Quit();
    SDL_Quit();
}
