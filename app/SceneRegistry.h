#pragma once

#include <type_traits>
#include <utility>

#include "app/SceneSlots.h"

// The slots of SceneSlots.h, each filled by its layer's registration function
// (registerStateScenes, registerActorsServices, ...), all of them run by registerGame before
// the first scene. An empty slot's call logs "<name> is not built yet" and gives null (a
// service does nothing); null from a filled slot means only that creation failed.
//   SceneRegistry::set<SceneTarget::BattleReady>(&BattleReadyLayer::createScene);
//   if (eng::Scene* next = SceneRegistry::make<SceneTarget::BattleReady>(false, true)) ...
class SceneRegistry final {
public:
    SceneRegistry() = delete;

    template <auto Slot>
    using Fn = typename RegistrySlot<Slot>::Fn;

    // Fills the slot; null empties it.
    template <auto Slot>
    static void set(Fn<Slot> fn) {
        entry(Slot) = reinterpret_cast<AnyFn>(fn);
    }
    template <auto Slot>
    static Fn<Slot> get() {
        return reinterpret_cast<Fn<Slot>>(entry(Slot));
    }
    template <auto Slot>
    static bool isFilled() {
        return entry(Slot) != nullptr;
    }

    // Builds a scene target.
    template <SceneTarget Slot, class... Args>
    static auto make(Args&&... args) {
        return run<Slot>(std::forward<Args>(args)...);
    }
    // Runs a service.
    template <SceneService Slot, class... Args>
    static auto call(Args&&... args) {
        return run<Slot>(std::forward<Args>(args)...);
    }

    // Calls visit(info, filled) for every slot, scene targets first, in enumeration order.
    template <class Visit>
    static void forEachSlot(Visit&& visit) {
        visitAll<SceneTarget>(visit, std::make_integer_sequence<int, static_cast<int>(SceneTarget::kCount)>{});
        visitAll<SceneService>(visit, std::make_integer_sequence<int, static_cast<int>(SceneService::kCount)>{});
    }

    // Empties every slot.
    static void reset();

private:
    using AnyFn = void (*)();
    static AnyFn& entry(SceneTarget target);
    static AnyFn& entry(SceneService service);
    static void logNotBuilt(const char* name);

    template <auto Slot, class... Args>
    static auto run(Args&&... args) {
        using Result = decltype(get<Slot>()(std::forward<Args>(args)...));
        if (Fn<Slot> fn = get<Slot>()) return fn(std::forward<Args>(args)...);
        logNotBuilt(RegistrySlot<Slot>::info.name);
        if constexpr (!std::is_void_v<Result>) return Result{};
    }

    template <class Enum, class Visit, int... I>
    static void visitAll(Visit& visit, std::integer_sequence<int, I...>) {
        (visit(RegistrySlot<static_cast<Enum>(I)>::info, entry(static_cast<Enum>(I)) != nullptr), ...);
    }
};
