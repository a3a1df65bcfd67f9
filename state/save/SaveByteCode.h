#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "state/records/SavedPlayerState.h"

// The one-blob save of the player state: packed little-endian fields, no header.
class SaveByteCode final {
public:
    // The writer never writes more, and the reader refuses what could not be written back:
    // the one bound on the state's lists.
    static constexpr std::size_t kWorkAreaBytes = 204800;
    static constexpr std::size_t kHeadBytes = 183;
    static constexpr std::size_t kCountBytes = 4;         // each list's count
    static constexpr std::size_t kCurrentStageBytes = 8;  // curRegion, curStageNo
    static constexpr std::size_t kStageBytes = 12;
    static constexpr std::size_t kCardBytes = 101;  // without its items
    static constexpr std::size_t kItemBytes = 20;
    static constexpr std::size_t kOfferBytes = 12;
    static constexpr std::size_t kTailBytes = 16;
    static constexpr std::size_t kEndZeroBytes = 4;

    // Replaces `out` with the stored form of the state as it stands (the check values
    // are not touched). False (logged, `out` emptied) when it would not fit the work area.
    static bool write(const SavedPlayerState& state, std::vector<uint8_t>& out);
    // Bytes the writer makes of the state, the four end bytes included.
    static uint64_t writtenSize(const SavedPlayerState& state);
    // Whether the state, grown by that many bytes, can still be written. Operations that
    // add records ask first and refuse (logged), so no state outgrows its save.
    static bool hasRoomFor(const SavedPlayerState& state, std::size_t moreBytes);
    // Refreshes the check values, then writes.
    static bool getByteCodeOfSave(SavedPlayerState& state, std::vector<uint8_t>& out);

    // Parses a blob into `staged`, which should be zero-filled; no values are mended.
    // False with the reason when the blob is refused; `staged` is then partly filled.
    static bool parse(const uint8_t* bytes, std::size_t size, SavedPlayerState& staged, std::string& whyRefused);
    // Parses and mends (`mends` gets one line per change); a mended state is never
    // larger, so every state it accepts can be written back.
    static bool parseMended(const uint8_t* bytes, std::size_t size, int32_t fallbackLanguage,
                            SavedPlayerState& staged, std::vector<std::string>& mends, std::string& whyRefused);

    // Parses, mends what the game cannot use (one log line each) and replaces the stored
    // fields of `live`. A refused blob is logged and leaves `live` exactly as it was.
    static bool restoreStrToSave(SavedPlayerState& live, const uint8_t* bytes, std::size_t size,
                                 std::string* whyRefused = nullptr);
};
