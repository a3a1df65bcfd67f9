#pragma once

#include <string>

namespace host {

// The interstitial ad service: initialise, cache a placement, ask, show.
class AdService {
public:
    virtual ~AdService() = default;
    virtual void init() = 0;
    virtual void cache(const std::string& placement) = 0;
    virtual bool isAvailable(const std::string& placement) = 0;
    virtual void show(const std::string& placement) = 0;
};

}  // namespace host
