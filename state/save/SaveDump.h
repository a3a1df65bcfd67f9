#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Decodes a save blob for people: JSON keyed by the player state's field names, with
// the cards' equipped items and the mends a load would make; or why it is refused.
class SaveDump final {
public:
    struct Result {
        bool ok = false;   // the blob was decoded
        std::string text;  // the JSON, or one line saying why there is nothing to decode
    };

    static Result fromBytes(const uint8_t* bytes, std::size_t size);
    // The blob in the settings store (opened by the caller).
    static Result fromStore();
};
