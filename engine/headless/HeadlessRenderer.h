#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Renderer.h"

namespace eng {

// A renderer that draws nothing: it counts frames and records the primitives of the
// last frame so tests can see what would be on screen.
class HeadlessRenderer final : public Renderer {
public:
    struct DrawRecord {
        std::string kind;  // the primitive, e.g. "fillRect"
        AffineTransform world;
        Rect rect;
        Color4B color;
    };

    void beginFrame(const Size& visibleSize) override;
    void endFrame() override;
    void fillRect(const AffineTransform& world, const Rect& rect, const Color4B& color) override;

    // Records a primitive; drawing primitives added to Renderer call this.
    void record(DrawRecord draw);
    const std::vector<DrawRecord>& lastFrame() const { return lastFrame_; }
    uint64_t frameCount() const { return frames_; }
    uint64_t totalDraws() const { return totalDraws_; }
    const Size& frameSize() const { return frameSize_; }

private:
    std::vector<DrawRecord> current_;
    std::vector<DrawRecord> lastFrame_;
    uint64_t frames_ = 0;
    uint64_t totalDraws_ = 0;
    Size frameSize_;
};

}  // namespace eng
