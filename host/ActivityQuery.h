#pragma once

#include <optional>

namespace host {

// Yes/no questions put to the host activity object through its "()Z" instance methods.
class ActivityQuery final {
public:
    // The activity's answer, or nothing when there is no activity object or the method
    // cannot be found. With a log name the look-up logs "success!! - " or "Fail!! - " and it.
    static std::optional<bool> ask(const char* method, const char* logName = nullptr);
};

}  // namespace host
