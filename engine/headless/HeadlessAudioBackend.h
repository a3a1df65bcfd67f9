#pragma once

#include <string>
#include <unordered_map>

#include "engine/audio/AudioBackend.h"

namespace eng {

// An audio backend that plays nothing and remembers what it was asked: the music track and
// whether it plays, how often each file started, the last effect's settings and the volumes.
// Paths are the full paths the AudioEngine found.
class HeadlessAudioBackend final : public AudioBackend {
public:
    struct Effect {
        std::string path;
        float pitch = 1.0f;
        float pan = 0.0f;
        float gain = 1.0f;
    };

    bool preloadMusic(const std::string& path) override;
    bool playMusic(const std::string& path, bool loop) override;
    void stopMusic() override;
    bool isMusicPlaying() const override { return musicPlaying_; }
    void setMusicVolume(float volume) override { musicVolume_ = volume; }
    bool playEffect(const std::string& path, float pitch, float pan, float gain) override;
    void setEffectsVolume(float volume) override { effectsVolume_ = volume; }

    const std::string& musicPath() const { return musicPath_; }
    bool musicLoops() const { return musicLoop_; }
    float musicVolume() const { return musicVolume_; }
    float effectsVolume() const { return effectsVolume_; }
    // Starts of a file, as music or effect.
    unsigned playCount(const std::string& path) const;
    unsigned preloadCount(const std::string& path) const;
    const Effect& lastEffect() const { return lastEffect_; }
    unsigned effectCount() const { return effects_; }

private:
    std::string musicPath_;
    bool musicPlaying_ = false;
    bool musicLoop_ = false;
    float musicVolume_ = 1.0f;
    float effectsVolume_ = 1.0f;
    std::unordered_map<std::string, unsigned> plays_;
    std::unordered_map<std::string, unsigned> preloads_;
    Effect lastEffect_;
    unsigned effects_ = 0;
};

}  // namespace eng
