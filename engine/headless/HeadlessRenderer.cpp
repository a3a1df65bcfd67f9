#include "engine/headless/HeadlessRenderer.h"

namespace eng {

void HeadlessRenderer::beginFrame(const Size& visibleSize) {
    current_.clear();
    frameSize_ = visibleSize;
}

void HeadlessRenderer::endFrame() {
    lastFrame_.swap(current_);
    ++frames_;
}

void HeadlessRenderer::fillRect(const AffineTransform& world, const Rect& rect, const Color4B& color) {
    record({"fillRect", world, rect, color});
}

void HeadlessRenderer::record(DrawRecord draw) {
    current_.push_back(std::move(draw));
    ++totalDraws_;
}

}  // namespace eng
