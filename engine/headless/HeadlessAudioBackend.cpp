/*
 * Stores what each call asked for and reports success every time, so the AudioEngine marks no file
 * silent on its account.
 */
#include "engine/headless/HeadlessAudioBackend.h"

namespace eng {

namespace {
unsigned countOf(const std::unordered_map<std::string, unsigned>& counts, const std::string& path) {
    // A lookup with find adds no entry, so asking about an unplayed file gives 0 and leaves the
    // map as it was.
    auto it = counts.find(path);
    return it == counts.end() ? 0 : it->second;
}
}  // namespace

bool HeadlessAudioBackend::preloadMusic(const std::string& path) {
    ++preloads_[path];
    return true;
}

bool HeadlessAudioBackend::playMusic(const std::string& path, bool loop) {
    musicPath_ = path;
    musicLoop_ = loop;
    musicPlaying_ = true;  // until stopped: nothing measures a track's length here
    ++plays_[path];
    return true;
}

// The path and loop flag stay, so the last track can still be read after a stop.
void HeadlessAudioBackend::stopMusic() { musicPlaying_ = false; }

bool HeadlessAudioBackend::playEffect(const std::string& path, float pitch, float pan, float gain) {
    lastEffect_ = {path, pitch, pan, gain};
    ++effects_;
    ++plays_[path];
    return true;
}

unsigned HeadlessAudioBackend::playCount(const std::string& path) const { return countOf(plays_, path); }

unsigned HeadlessAudioBackend::preloadCount(const std::string& path) const { return countOf(preloads_, path); }

}  // namespace eng
