/*
 * Counts requests by name and keeps the distinct names in order for later queries. Files and
 * sounds are looked up through FileUtils first, while sprite frames and remembered sounds arrive
 * with their result known; both paths end in count, which updates the shared entries_. That map
 * spans the kinds, so a name is listed under the kind that first asked for it. Animations are kept
 * apart, by skeleton and name.
 */
#include "engine/ResourceRegistry.h"

#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace eng {

ResourceRegistry& ResourceRegistry::getInstance() {
    static ResourceRegistry instance;
    return instance;
}

std::string ResourceRegistry::requestFile(const std::string& name) { return request(name, files_, "file"); }

std::string ResourceRegistry::requestSound(const std::string& name) { return request(name, sounds_, "sound"); }

std::string ResourceRegistry::request(const std::string& name, std::vector<std::string>& distinct, const char* what) {
    std::string path = FileUtils::getInstance().fullPathForFilename(name);
    count(name, !path.empty(), distinct, what);
    return path;
}

void ResourceRegistry::noteSound(const std::string& name) { count(name, true, sounds_, "sound"); }

void ResourceRegistry::requestFrame(const std::string& name, bool found) { count(name, found, frames_, "sprite frame"); }

// Three requests for one missing name leave a count of 3, one entry in missing_ and one log line.
void ResourceRegistry::count(const std::string& name, bool found, std::vector<std::string>& distinct, const char* what) {
    auto [it, first] = entries_.try_emplace(name);
    Entry& entry = it->second;
    ++entry.count;
    if (first) distinct.push_back(name);
    if (!found && !entry.missing) {
        entry.missing = true;
        missing_.push_back(name);
        log("Missing %s \"%s\": using a stand-in", what, name.c_str());
    }
}

void ResourceRegistry::requestAnimation(const std::string& skeleton, const std::string& animation) {
    // The size is read before the push, so a new pair gets the index its record is about to take.
    auto [it, first] = animationIndex_.try_emplace(skeleton + '\n' + animation, animations_.size());
    if (first) animations_.push_back({skeleton, animation, 0});
    ++animations_[it->second].count;
}

unsigned ResourceRegistry::requestCount(const std::string& name) const {
    auto it = entries_.find(name);
    return it == entries_.end() ? 0 : it->second.count;
}

bool ResourceRegistry::wasAnimationRequested(const std::string& animation, const std::string& skeleton) const {
    for (const AnimationRequest& r : animations_) {
        if (r.animation == animation && (skeleton.empty() || r.skeleton == skeleton)) return true;
    }
    return false;
}

void ResourceRegistry::reset() {
    // Cleared together: an index left in animationIndex_ would point past the emptied animations_.
    entries_.clear();
    files_.clear();
    missing_.clear();
    sounds_.clear();
    frames_.clear();
    animations_.clear();
    animationIndex_.clear();
}

}  // namespace eng
