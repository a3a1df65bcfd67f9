#pragma once

#include <string>

namespace eng {

// What the AudioEngine plays through. Paths are full paths of files that exist; a call that
// returns false could not decode or start the file, and the engine does not ask again for it.
// Volumes are 0..1; pan -1 (left) .. 1 (right); pitch 1 is the recorded speed.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    virtual bool preloadMusic(const std::string& path) = 0;
    // Replaces any music that plays.
    virtual bool playMusic(const std::string& path, bool loop) = 0;
    virtual void stopMusic() = 0;
    virtual bool isMusicPlaying() const = 0;
    virtual void setMusicVolume(float volume) = 0;

    // Plays once, mixed over whatever plays.
    virtual bool playEffect(const std::string& path, float pitch, float pan, float gain) = 0;
    virtual void setEffectsVolume(float volume) = 0;
};

}  // namespace eng
