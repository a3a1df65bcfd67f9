#pragma once

#include <string>

// The device's language as a code such as "ko-KR" or "en_US.UTF-8". On the desktop it comes
// from the environment (LC_ALL, LC_MESSAGES, then LANG); a test or a host may set it.
class DeviceLanguage final {
public:
    DeviceLanguage() = delete;
    static std::string code();
    // Replaces what the environment says; an empty code returns to the environment.
    static void setCode(const std::string& code);
    // A fresh state starts in Korean on a Korean device, else in English.
    static bool isKorean(const std::string& code) { return code.rfind("ko", 0) == 0; }
};
