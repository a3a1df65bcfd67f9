/*
 * Resets the engine's singletons in a fixed order, then runs the registered steps and drains the
 * autorelease pool.
 */
#include "engine/ProcessReset.h"

#include <vector>

#include "engine/AutoreleasePool.h"
#include "engine/BitmapFont.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Random.h"
#include "engine/ResourceRegistry.h"
#include "engine/SettingsStore.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"
#include "engine/audio/AudioEngine.h"

namespace eng {

namespace {

// A function-local static is built on first use, so add works during start-up whatever the order
// of static initialisation.
std::vector<ProcessReset::Step>& steps() {
    static std::vector<ProcessReset::Step> registered;
    return registered;
}

}  // namespace

bool ProcessReset::add(Step step) {
    if (step) steps().push_back(step);
    return true;
}

void ProcessReset::run() {
    // The scenes go first: they hold the textures and frames that the caches then let go.
    Director::getInstance()->reset();
    SpriteFrameCache::getInstance().removeAllSpriteFrames();
    TextureCache::getInstance().removeAllTextures();
    BitmapFont::clearCache();
    ResourceRegistry::getInstance().reset();
    AudioEngine::getInstance()->reset();
    FileUtils::getInstance().reset();
    SettingsStore::instance().resetInMemory();
    Random::instance().restart();
    // In order of registration; a step added twice runs twice.
    for (Step step : steps()) step();
    // Last, so that objects the resets above gave to the pool are released too.
    AutoreleasePool::instance().drain();
}

}  // namespace eng
