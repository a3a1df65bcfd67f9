#pragma once

#include <string>
#include <unordered_map>

namespace eng {

class AudioBackend;

// The game's one audio engine: one background music track at a time, and sound effects
// played once over it. Files are found through FileUtils; a missing or undecodable file is
// silent, remembered (never looked up or decoded again), and music that should play from it
// counts as not playing. Without a backend every call is silent.
//   AudioEngine* audio = AudioEngine::getInstance();
//   audio->setBackgroundMusicVolume(0.7f);
//   if (!audio->isBackgroundMusicPlaying()) audio->playBackgroundMusic("Sound/bgm_title.mp3", true);
//   audio->playEffect("Sound/eff_itemget.mp3");
class AudioEngine final {
public:
    static AudioEngine* getInstance();
    AudioEngine(const AudioEngine&) = delete;
    AudioEngine& operator=(const AudioEngine&) = delete;

    // The backend plays (not owned; null silences). It gets the current volumes.
    void setBackend(AudioBackend* backend);
    AudioBackend* getBackend() const { return backend_; }

    // --- background music --------------------------------------------------------------------------
    void preloadBackgroundMusic(const std::string& file);
    // Replaces what plays; a missing file stops the music instead.
    void playBackgroundMusic(const std::string& file, bool loop = false);
    void stopBackgroundMusic();
    bool isBackgroundMusicPlaying() const;
    // 0..1
    void setBackgroundMusicVolume(float volume);
    float getBackgroundMusicVolume() const { return musicVolume_; }

    // --- sound effects ---------------------------------------------------------------------------------
    // Plays once; pitch 1 is the recorded speed, pan -1..1, gain 0..1. False when silent.
    bool playEffect(const std::string& file, float pitch = 1.0f, float pan = 0.0f, float gain = 1.0f);
    void setEffectsVolume(float volume);
    float getEffectsVolume() const { return effectsVolume_; }

    // Files that turned out missing or undecodable, so far.
    bool isKnownSilent(const std::string& file) const;
    // Forgets the files it knows and puts the volumes back to 1 (tests, runner start).
    void reset();

private:
    AudioEngine() = default;
    // The full path to play, or empty when the file is silent.
    std::string playablePath(const std::string& file);
    void markSilent(const std::string& file);

    AudioBackend* backend_ = nullptr;
    std::unordered_map<std::string, std::string> paths_;  // file -> full path, empty when silent
    float musicVolume_ = 1.0f;
    float effectsVolume_ = 1.0f;
};

}  // namespace eng
