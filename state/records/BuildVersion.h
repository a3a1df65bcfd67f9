#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>

// The running build's version; the state carries it and every load sets it back.
constexpr int32_t kBuildVersion[3] = {1, 0, 6};

inline void setToBuildVersion(int32_t (&version)[3]) {
    std::copy(std::begin(kBuildVersion), std::end(kBuildVersion), version);
}
