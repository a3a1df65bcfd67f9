#pragma once

#include <functional>

#include "engine/actions/ActionInstant.h"

namespace eng {

// Calls a function with the node that runs the action.
class CallFuncN final : public ActionInstant {
public:
    static CallFuncN* create(std::function<void(Node*)> func);
    bool init(std::function<void(Node*)> func);
    CallFuncN* clone() const override;
    void update(float t) override;

private:
    std::function<void(Node*)> func_;
};

}  // namespace eng
