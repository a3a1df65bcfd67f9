#pragma once

#include <cstdint>
#include <span>

// One slot switched to another attachment.
struct SlotAttachment {
    const char* slot;
    const char* attachment;
};

// The attachments that turn a shared skeleton into a variant kind; empty for every kind
// that keeps the skeleton's defaults (and for any number that is no kind).
std::span<const SlotAttachment> spineEquipOf(int32_t unitKind);
