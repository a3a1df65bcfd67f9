#pragma once

#include "engine/ProcessReset.h"

// The one screen of a kind that the host's callbacks reach (the current main menu, the
// current battle-ready screen). Not owned. The screen sets it when it is created and clears
// it when it goes away, and only that screen clears it: a screen going away after a newer
// one was created leaves the newer one in place. A call that finds it unset is ignored.
//   CurrentScreen<CloudMainMenu>::set(&cloud_);    // creation
//   CurrentScreen<CloudMainMenu>::clear(&cloud_);  // destructor
//   if (CloudMainMenu* menu = CurrentScreen<CloudMainMenu>::get()) ...
template <class Screen>
class CurrentScreen final {
public:
    CurrentScreen() = delete;

    static Screen* get() { return current_; }
    static void set(Screen* screen) {
        static_cast<void>(resetRegistered_);
        current_ = screen;
    }
    static void clear(const Screen* screen) {
        if (current_ == screen) current_ = nullptr;
    }

private:
    static inline Screen* current_ = nullptr;
    static inline const bool resetRegistered_ = eng::ProcessReset::add([] { current_ = nullptr; });
};
