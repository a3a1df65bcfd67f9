/*
 * Wraps a function that receives the target node; init fails for an empty one.
 */
#include "engine/actions/CallFuncN.h"

namespace eng {

CallFuncN* CallFuncN::create(std::function<void(Node*)> func) { return createAutoreleased<CallFuncN>(std::move(func)); }

bool CallFuncN::init(std::function<void(Node*)> func) {
    func_ = std::move(func);
    return static_cast<bool>(func_);
}

CallFuncN* CallFuncN::clone() const { return create(func_); }

void CallFuncN::update(float) {
    // After stop the target is null, so the function never receives a null node.
    if (target_) func_(target_);
}

}  // namespace eng
