#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace host {

// The per-match greeting values of the versus room. The game that opens the room draws
// fresh random ones and keeps them in a file only the user can read, in a folder only
// the user can enter (the user's runtime folder); the game that joins reads them there.
// The joiner greets with `guest`, the opener answers with `host` only after that, so a
// program that merely holds the port or connects to it, or runs as another user, never
// learns what it would have to say to pass for a game.
struct VersusToken {
    static constexpr std::size_t kValueBytes = 16;
    std::array<uint8_t, kValueBytes> host{};
    std::array<uint8_t, kValueBytes> guest{};

    // $XDG_RUNTIME_DIR when set, else /tmp/varnholt2-<uid> (made private when missing).
    static std::string defaultFolder();
    // The room's file in the folder: one per port.
    static std::string pathFor(const std::string& folder, int port);

    // Draws fresh values and writes them for the room on `port`; false (logged) when the
    // folder is not private to the user or the file could not be written.
    static bool create(const std::string& folder, int port, VersusToken& out);
    // Reads the values of the room on `port`; false, with `why`, when there are none, or
    // the file or its folder could be read or changed by anyone but the user.
    static bool read(const std::string& folder, int port, VersusToken& out, std::string& why);
    // Removes the room's file.
    static void remove(const std::string& folder, int port);
};

}  // namespace host
