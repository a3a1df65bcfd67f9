#pragma once

// SDL's video and events, SDL2_image and SDL2_ttf, started for the life of the object.
// Audio is started by the audio backend on its own, so a machine without sound still plays.
class SdlLibraries final {
public:
    SdlLibraries();
    ~SdlLibraries();
    SdlLibraries(const SdlLibraries&) = delete;
    SdlLibraries& operator=(const SdlLibraries&) = delete;

    // False (logged) when SDL could not start; nothing else may be used then.
    bool ok() const { return ok_; }
    // Whether SDL's video driver shows things on a real display (not its offscreen or dummy driver).
    static bool videoHasDisplay();

private:
    bool ok_ = false;
    bool image_ = false;
    bool ttf_ = false;
};
