#pragma once

#include <memory>

namespace eng {

class Director;
class MainQueue;
class SettingsStore;

// One game's own director, main queue and settings store, so that two whole games run in one
// process and take turns a frame at a time (a test of two games playing each other). While a
// slot is switched in, Director::getInstance(), MainQueue::instance() and
// SettingsStore::instance() answer the slot's own; switched out, the process's own. What the
// autorelease pool holds is released before a switch, under the game that made it. The caches,
// the audio engine, the pool and the log stay shared; whatever a higher layer keeps per game
// (the host installed, the current screens) its test switches alongside.
//   eng::GameSlot second;
//   second.switchIn();
//   eng::HeadlessBackend backend;  // made in the slot: the renderer of the slot's director
//   backend.advanceFrame();
//   eng::GameSlot::switchOut();
class GameSlot final {
public:
    GameSlot();
    // Ends the slot's scenes and drops its posted calls with the slot switched in, then
    // leaves the process's own instances answering.
    ~GameSlot();
    GameSlot(const GameSlot&) = delete;
    GameSlot& operator=(const GameSlot&) = delete;

    void switchIn();
    static void switchOut();
    // The slot switched in; null when the process's own instances answer.
    static GameSlot* current() { return current_; }

private:
    std::unique_ptr<Director> director_;
    std::unique_ptr<MainQueue> queue_;
    std::unique_ptr<SettingsStore> settings_;
    static inline GameSlot* current_ = nullptr;
};

}  // namespace eng
