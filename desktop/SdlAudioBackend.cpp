/*
 * Plays music and sound effects through SDL2_mixer, decoding each file once and keeping it by path
 * until the destructor. The constructor sets open_ only after a device has opened; play requests
 * go through music() or effect(), which answer null while it is unset. Volumes arrive as floats
 * and are turned into the mixer's whole numbers just before use.
 */
#include "desktop/SdlAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/Log.h"

namespace {

// NaN would pass through clamp and has no defined result in lround, so whatever is not finite
// becomes silence. A volume of 0.5 gives 64 of the mixer's 128.
int mixerVolume(float volume) {
    if (!std::isfinite(volume)) return 0;
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

// The file decoded the first time it is asked for; a failure is remembered (logged once).
template <class T, class Decode>
T* decodeOnce(std::unordered_map<std::string, T*>& cache, const std::string& path, Decode decode) {
    auto found = cache.find(path);
    if (found != cache.end()) return found->second;
    T* decoded = decode(path.c_str());
    if (!decoded) eng::log("SdlAudioBackend: cannot decode %s: %s", path.c_str(), Mix_GetError());
    // The null of a failed decode is stored too, which is why the destructor tests each pointer.
    cache.emplace(path, decoded);
    return decoded;
}

}  // namespace

SdlAudioBackend::SdlAudioBackend() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        eng::log("SdlAudioBackend: no audio: %s", SDL_GetError());
        return;
    }
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        eng::log("SdlAudioBackend: no audio device: %s", Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_AllocateChannels(kChannels);
    open_ = true;
}

SdlAudioBackend::~SdlAudioBackend() {
    if (!open_) return;
    // Playback stops before the data it reads is freed, and all of it is freed while the mixer is
    // still open.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (auto& [path, chunk] : effects_) {
        if (chunk) Mix_FreeChunk(chunk);
    }
    for (auto& [path, music] : music_) {
        if (music) Mix_FreeMusic(music);
    }
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Music* SdlAudioBackend::music(const std::string& path) {
    return open_ ? decodeOnce(music_, path, [](const char* file) { return Mix_LoadMUS(file); }) : nullptr;
}

Mix_Chunk* SdlAudioBackend::effect(const std::string& path) {
    return open_ ? decodeOnce(effects_, path, [](const char* file) { return Mix_LoadWAV(file); }) : nullptr;
}

bool SdlAudioBackend::preloadMusic(const std::string& path) { return music(path) != nullptr; }

bool SdlAudioBackend::playMusic(const std::string& path, bool loop) {
    Mix_Music* m = music(path);
    return m && Mix_PlayMusic(m, loop ? -1 : 1) == 0;
}

void SdlAudioBackend::stopMusic() {
    if (open_) Mix_HaltMusic();
}

bool SdlAudioBackend::isMusicPlaying() const { return open_ && Mix_PlayingMusic() != 0; }

void SdlAudioBackend::setMusicVolume(float volume) {
    if (open_) Mix_VolumeMusic(mixerVolume(volume));
}

bool SdlAudioBackend::playEffect(const std::string& path, float /*pitch*/, float pan, float gain) {
    Mix_Chunk* chunk = effect(path);
    if (!chunk) return false;
    const int channel = Mix_PlayChannel(-1, chunk, 0);
    if (channel < 0) return true;  // every channel busy: this one is dropped, the file is fine
    // Set after every start, because a channel keeps the volume of its previous sound. A gain of
    // 0.5 with effects at 0.5 gives 32.
    Mix_Volume(channel, mixerVolume(gain * effectsVolume_));
    // Full volume on the near side, the far side fading out as the pan goes over.
    const float p = std::clamp(std::isfinite(pan) ? pan : 0.0f, -1.0f, 1.0f);
    // A pan of 0.5 gives left 128 and right 255.
    const auto left = static_cast<Uint8>(std::lround(255 * std::min(1.0f, 1.0f - p)));
    const auto right = static_cast<Uint8>(std::lround(255 * std::min(1.0f, 1.0f + p)));
    Mix_SetPanning(channel, left, right);
    return true;
}

void SdlAudioBackend::setEffectsVolume(float volume) {
    // Stored even without a device. Unlike in mixerVolume(), a value that is not finite counts as
    // full volume.
    effectsVolume_ = std::clamp(std::isfinite(volume) ? volume : 1.0f, 0.0f, 1.0f);
    if (open_) Mix_Volume(-1, mixerVolume(effectsVolume_));
}
