/*
 * Wraps a function as an instant action; init fails for an empty one.
 */
#include "engine/actions/CallFunc.h"

namespace eng {

CallFunc* CallFunc::create(std::function<void()> func) { return createAutoreleased<CallFunc>(std::move(func)); }

bool CallFunc::init(std::function<void()> func) {
    func_ = std::move(func);
    return static_cast<bool>(func_);
}

CallFunc* CallFunc::clone() const { return create(func_); }

void CallFunc::update(float) {
    // After stop the target is null and nothing is called.
    if (target_) func_();
}

}  // namespace eng
