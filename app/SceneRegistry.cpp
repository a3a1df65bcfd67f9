/*
 * Stores the registry's function pointers in two arrays indexed by slot value, all erased to one
 * type; the header's templates cast each back to its slot's own type before calling it.
 */
#include "app/SceneRegistry.h"

#include "engine/Log.h"
#include "engine/ProcessReset.h"

namespace {

using AnyFn = void (*)();
AnyFn targets[static_cast<int>(SceneTarget::kCount)] = {};
AnyFn services[static_cast<int>(SceneService::kCount)] = {};
// Exists for its initialiser, which hands reset to ProcessReset.
const bool resetRegistered = eng::ProcessReset::add(&SceneRegistry::reset);

}  // namespace

SceneRegistry::AnyFn& SceneRegistry::entry(SceneTarget target) { return targets[static_cast<int>(target)]; }

SceneRegistry::AnyFn& SceneRegistry::entry(SceneService service) { return services[static_cast<int>(service)]; }

void SceneRegistry::reset() {
    for (AnyFn& fn : targets) fn = nullptr;
    for (AnyFn& fn : services) fn = nullptr;
}

void SceneRegistry::logNotBuilt(const char* name) { eng::log("SceneRegistry: %s is not built yet", name); }
