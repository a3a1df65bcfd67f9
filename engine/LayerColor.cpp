/*
 * Fills the layer's content rectangle with one colour, which is stored as the node's own colour
 * and opacity and read back at each draw.
 */
#include "engine/LayerColor.h"

#include "engine/Director.h"
#include "engine/Renderer.h"

namespace eng {

LayerColor* LayerColor::create(const Color4B& color) {
    const Size& size = Director::getInstance()->getVisibleSize();
    return create(color, size.width, size.height);
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
    return createAutoreleased<LayerColor>(color, width, height);
}

bool LayerColor::init(const Color4B& color, float width, float height) {
    if (!Layer::init()) return false;
    // Must follow Layer::init(), which sets the visible size and would overwrite this one.
    setContentSize(Size(width, height));
    setColor(Color3B(color.r, color.g, color.b));
    // An alpha of 128 becomes an opacity of 128.
    setOpacity(color.a);
    return true;
}

void LayerColor::draw(Renderer& renderer, const AffineTransform& world) {
    const Size& size = getContentSize();
    renderer.fillRect(world, Rect(0, 0, size.width, size.height), Color4B(getDisplayedColor(), getDisplayedOpacity()));
}

}  // namespace eng
