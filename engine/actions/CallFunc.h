#pragma once

#include <functional>

#include "engine/actions/ActionInstant.h"

namespace eng {

// Calls a function; bind arguments with the lambda's captures. The function may stop
// its node's actions (this one included) and start new ones.
class CallFunc final : public ActionInstant {
public:
    static CallFunc* create(std::function<void()> func);
    bool init(std::function<void()> func);
    CallFunc* clone() const override;
    void update(float t) override;

private:
    std::function<void()> func_;
};

}  // namespace eng
