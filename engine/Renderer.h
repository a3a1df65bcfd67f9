#pragma once

#include "engine/AffineTransform.h"
#include "engine/Color4B.h"
#include "engine/Rect.h"
#include "engine/Size.h"

namespace eng {

// What a backend draws with. The scene walk (Node::visit) calls beginFrame, then each
// node's draw(), then endFrame. Drawing primitives take the node's world transform and
// a rectangle in node space; backends add primitives here as node kinds need them.
class Renderer {
public:
    virtual ~Renderer() = default;

    virtual void beginFrame(const Size& visibleSize) = 0;
    virtual void endFrame() = 0;

    // Fills a node-space rectangle with a colour (colour layers, fades).
    virtual void fillRect(const AffineTransform& world, const Rect& rect, const Color4B& color) = 0;
};

}  // namespace eng
