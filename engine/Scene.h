#pragma once

#include "engine/Node.h"

namespace eng {

// The root of what is on screen; the Director runs one at a time. It covers the visible
// size and its position places its bottom-left corner.
class Scene : public Node {
public:
    static Scene* create();
    bool init() override;
};

}  // namespace eng
