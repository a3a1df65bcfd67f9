#pragma once

#include <string>
#include <unordered_map>
#include <vector>

namespace eng {

// Where every loader asks for its files: it finds them through FileUtils, logs one line per
// missing file (its first miss), and remembers every file, sound and skeleton animation asked
// for, so a test can assert what a screen requested. Memory stays bounded: one entry a name.
//   std::string path = ResourceRegistry::getInstance().requestFile("UI/Button/bt_yes_n-hd.png");
//   if (path.empty()) ...make a stand-in...
// Missing names are also listed in missingFiles().
class ResourceRegistry final {
public:
    struct AnimationRequest {
        std::string skeleton;   // the skeleton's file or name
        std::string animation;  // the animation's name
        unsigned count = 0;
        bool operator==(const AnimationRequest& o) const = default;
    };

    static ResourceRegistry& getInstance();
    ResourceRegistry(const ResourceRegistry&) = delete;
    ResourceRegistry& operator=(const ResourceRegistry&) = delete;

    // The full path of a picture, sheet, font, particle or skeleton file, or empty when missing.
    std::string requestFile(const std::string& name);
    // The same for a music or sound-effect file.
    std::string requestSound(const std::string& name);
    // Counts another request of a sound whose lookup the caller remembers.
    void noteSound(const std::string& name);
    // A sprite frame was looked up by name; `found` false logs its first miss.
    void requestFrame(const std::string& name, bool found);
    // A skeleton was asked to play an animation (whether or not it has it).
    void requestAnimation(const std::string& skeleton, const std::string& animation);

    // --- what was asked -------------------------------------------------------------------
    bool wasRequested(const std::string& name) const { return requestCount(name) > 0; }
    // How many times a file or sound was asked for.
    unsigned requestCount(const std::string& name) const;
    // Distinct names, in the order of their first request.
    const std::vector<std::string>& files() const { return files_; }
    const std::vector<std::string>& missingFiles() const { return missing_; }
    const std::vector<std::string>& sounds() const { return sounds_; }
    const std::vector<std::string>& frames() const { return frames_; }
    const std::vector<AnimationRequest>& animations() const { return animations_; }
    // Any skeleton when `skeleton` is empty.
    bool wasAnimationRequested(const std::string& animation, const std::string& skeleton = {}) const;

    // Forgets every request (tests, runner start); a missing file is logged again after it.
    void reset();

private:
    ResourceRegistry() = default;
    std::string request(const std::string& name, std::vector<std::string>& distinct, const char* what);
    void count(const std::string& name, bool found, std::vector<std::string>& distinct, const char* what);

    struct Entry {
        unsigned count = 0;
        bool missing = false;  // logged once
    };
    std::unordered_map<std::string, Entry> entries_;
    std::vector<std::string> files_;
    std::vector<std::string> missing_;
    std::vector<std::string> sounds_;
    std::vector<std::string> frames_;
    std::vector<AnimationRequest> animations_;
    std::unordered_map<std::string, std::size_t> animationIndex_;  // "skeleton\nanimation" -> index
};

}  // namespace eng
