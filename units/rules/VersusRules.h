#pragma once

#include <cstdint>
#include <string>

// The versus match flow's rules without nodes.
namespace versus_rules {

// The store's version against the running build's, read part by part ("1.0.10" is newer than
// 1.0.6, "1.1" and "2.0" too; missing parts count as 0). Only a newer store version asks for
// the update: an empty or unreadable one, or "1" (nothing published yet), lets play go on.
bool storeVersionAsksUpdate(const std::string& storeVersion, const int32_t (&own)[3]);

}  // namespace versus_rules
