/*
 * Keeps a director, a main queue and a settings store, and switches them in by pointing the static
 * pointer of each class at them. The autorelease pool is shared, so it is drained before the
 * pointers change.
 */
#include "engine/headless/GameSlot.h"

#include "engine/AutoreleasePool.h"
#include "engine/Director.h"
#include "engine/MainQueue.h"
#include "engine/Scene.h"
#include "engine/SettingsStore.h"
#include "engine/TransitionScene.h"

namespace eng {

GameSlot::GameSlot()
    : director_(new Director()), queue_(new MainQueue()),
      settings_(std::make_unique<SettingsStore>(SettingsStore::kGameFileName)) {}

GameSlot::~GameSlot() {
    // Another slot that was in when this one is destroyed is put back at the end.
    GameSlot* const before = current_ == this ? nullptr : current_;
    switchIn();
    director_->reset();
    // Drained while the director and queue still exist, since objects released here may use them.
    AutoreleasePool::instance().drain();
    director_.reset();  // its nodes are gone; what it still held goes with it, still switched in
    queue_.reset();
    settings_.reset();
    switchOut();
    if (before) before->switchIn();
}

void GameSlot::switchIn() {
    if (current_ == this) return;
    switchOut();
    current_ = this;
    Director::switchedIn_ = director_.get();
    MainQueue::switchedIn_ = queue_.get();
    SettingsStore::switchedIn_ = settings_.get();
}

void GameSlot::switchOut() {
    AutoreleasePool::instance().drain();
    current_ = nullptr;
    Director::switchedIn_ = nullptr;
    MainQueue::switchedIn_ = nullptr;
    SettingsStore::switchedIn_ = nullptr;
}

}  // namespace eng
