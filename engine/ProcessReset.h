#pragma once

namespace eng {

// Puts the process back as it started, for tests between cases: the director with its
// scenes, the engine's caches and stores, the random source, then every registry and static of the layers
// above, each of which registers its own step once.
//   const bool registered = eng::ProcessReset::add([] { SceneRegistry::reset(); });
class ProcessReset final {
public:
    using Step = void (*)();
    ProcessReset() = delete;

    // Registers a step; true, so that a namespace-scope constant can register it at start-up.
    static bool add(Step step);
    static void run();
};

}  // namespace eng
