#pragma once

#include <string>
#include <unordered_map>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

// The engine's audio on SDL2_mixer: one music stream and mixed effect channels. Pitch
// is not supported by the mixer and is ignored; pan and gain are. Without an audio
// device every call answers false and nothing plays.
class SdlAudioBackend final : public eng::AudioBackend {
public:
    SdlAudioBackend();
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    bool isOpen() const { return open_; }

    bool preloadMusic(const std::string& path) override;
    bool playMusic(const std::string& path, bool loop) override;
    void stopMusic() override;
    bool isMusicPlaying() const override;
    void setMusicVolume(float volume) override;

    bool playEffect(const std::string& path, float pitch, float pan, float gain) override;
    void setEffectsVolume(float volume) override;

private:
    static constexpr int kChannels = 16;
    Mix_Music* music(const std::string& path);
    Mix_Chunk* effect(const std::string& path);

    bool open_ = false;
    float effectsVolume_ = 1.0f;
    std::unordered_map<std::string, Mix_Music*> music_;
    std::unordered_map<std::string, Mix_Chunk*> effects_;
};
