/*
 * Turns each sound name into a full path once, keeps the answer in one map for music and effects,
 * and hands playable paths to the backend. An empty path in the map marks a silent file, whether
 * the lookup gave nothing or the backend refused it, and such a file no longer reaches the
 * backend. The volumes are kept here too, so a backend set later starts with the current ones.
 */
#include "engine/audio/AudioEngine.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/ResourceRegistry.h"
#include "engine/audio/AudioBackend.h"

namespace eng {

AudioEngine* AudioEngine::getInstance() {
    static AudioEngine instance;
    return &instance;
}

void AudioEngine::setBackend(AudioBackend* backend) {
    backend_ = backend;
    if (backend_) {
        backend_->setMusicVolume(musicVolume_);
        backend_->setEffectsVolume(effectsVolume_);
    }
}

std::string AudioEngine::playablePath(const std::string& file) {
    ResourceRegistry& registry = ResourceRegistry::getInstance();
    auto it = paths_.find(file);
    if (it != paths_.end()) {
        registry.noteSound(file);  // counted, not looked up again
        return it->second;
    }
    return paths_.emplace(file, registry.requestSound(file)).first->second;
}

void AudioEngine::markSilent(const std::string& file) {
    log("AudioEngine: cannot play \"%s\"; it stays silent", file.c_str());
    paths_[file].clear();
}

bool AudioEngine::isKnownSilent(const std::string& file) const {
    auto it = paths_.find(file);
    // A file that was never asked for has no entry, so it is not known to be silent.
    return it != paths_.end() && it->second.empty();
}

void AudioEngine::preloadBackgroundMusic(const std::string& file) {
    const std::string path = playablePath(file);
    if (path.empty() || !backend_) return;
    if (!backend_->preloadMusic(path)) markSilent(file);
}

void AudioEngine::playBackgroundMusic(const std::string& file, bool loop) {
    // Looked up before the backend check, so the registry hears of the request even when nothing
    // can play it.
    const std::string path = playablePath(file);
    if (!backend_) return;
    if (path.empty()) {
        // Without this the track before would go on and still be reported as playing.
        backend_->stopMusic();
        return;
    }
    if (!backend_->playMusic(path, loop)) {
        markSilent(file);
        backend_->stopMusic();
    }
}

void AudioEngine::stopBackgroundMusic() {
    if (backend_) backend_->stopMusic();
}

bool AudioEngine::isBackgroundMusicPlaying() const { return backend_ && backend_->isMusicPlaying(); }

void AudioEngine::setBackgroundMusicVolume(float volume) {
    musicVolume_ = std::clamp(volume, 0.0f, 1.0f);
    if (backend_) backend_->setMusicVolume(musicVolume_);
}

bool AudioEngine::playEffect(const std::string& file, float pitch, float pan, float gain) {
    const std::string path = playablePath(file);
    if (path.empty() || !backend_) return false;
    // Zero, negative and NaN pitches all fail the comparison and play at 1.
    const float safePitch = pitch > 0 ? pitch : 1.0f;
    if (backend_->playEffect(path, safePitch, std::clamp(pan, -1.0f, 1.0f), std::clamp(gain, 0.0f, 1.0f))) return true;
    markSilent(file);
    return false;
}

void AudioEngine::setEffectsVolume(float volume) {
    effectsVolume_ = std::clamp(volume, 0.0f, 1.0f);
    if (backend_) backend_->setEffectsVolume(effectsVolume_);
}

void AudioEngine::reset() {
    paths_.clear();
    // The setters also pass the volume to the backend, which stays set.
    setBackgroundMusicVolume(1.0f);
    setEffectsVolume(1.0f);
}

}  // namespace eng
