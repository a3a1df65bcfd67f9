#pragma once

#include <set>
#include <string>

#include "host/AdService.h"

namespace host {

class HostDialogs;

// The desktop has no ads; with the placeholder setting a cached placement is
// available and showing it puts up a placeholder dialog.
class DesktopAdService final : public AdService {
public:
    DesktopAdService(HostDialogs& dialogs, bool placeholder) : dialogs_(dialogs), placeholder_(placeholder) {}

    void init() override { initialised_ = true; }
    void cache(const std::string& placement) override;
    bool isAvailable(const std::string& placement) override;
    void show(const std::string& placement) override;

private:
    HostDialogs& dialogs_;
    bool placeholder_;
    bool initialised_ = false;
    std::set<std::string> cached_;
};

}  // namespace host
