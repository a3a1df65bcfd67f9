// The field's balloons ("It's Mine!", "FAIL!") kept off the panels, the turn banner and the hints.
#include <algorithm>

#include "app/DialogWindow.h"
#include "app/GoldGemUI.h"
#include "battle/party/CalloutPlacement.h"
#include "battle/party/DogFoodLayer.h"
#include "engine/LayerColor.h"

namespace {

// Space left between a balloon and what it steps aside from, at a 1920-wide screen.
constexpr float kBalloonGap = 10.0f;

eng::Rect joined(const eng::Rect& a, const eng::Rect& b) {
    if (a.size.width <= 0 && a.size.height <= 0) return b;
    const float minX = std::min(a.getMinX(), b.getMinX());
    const float minY = std::min(a.getMinY(), b.getMinY());
    return {minX, minY, std::max(a.getMaxX(), b.getMaxX()) - minX, std::max(a.getMaxY(), b.getMaxY()) - minY};
}

// A node's own box in the layer's space.
eng::Rect boxOnLayer(const eng::Node* layer, const eng::Node* node) {
    const eng::Rect box = node->getBoundingBox();
    const eng::Node* parent = node->getParent();
    if (!parent) return box;
    const eng::Vec2 a = layer->convertToNodeSpace(parent->convertToWorldSpace(box.origin));
    const eng::Vec2 b = layer->convertToNodeSpace(
        parent->convertToWorldSpace(box.origin + eng::Vec2(box.size.width, box.size.height)));
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

// What a text window draws, its words and its frame, in the layer's space.
eng::Rect windowOnLayer(const eng::Node* layer, const DialogWindow* window) {
    eng::Rect box;
    for (const eng::Node* glyph : window->getGlyphs()) box = joined(box, boxOnLayer(layer, glyph));
    for (const eng::Sprite* part : window->getFrameParts()) box = joined(box, boxOnLayer(layer, part));
    return box;
}

// What a node and its shown children draw, in the layer's space.
eng::Rect drawnOnLayer(const eng::Node* layer, const eng::Node* node) {
    eng::Rect box;
    if (node->getContentSize().width > 0 && node->getContentSize().height > 0) box = boxOnLayer(layer, node);
    for (const eng::Node* child : node->getChildren()) {
        if (child->isVisible()) box = joined(box, drawnOnLayer(layer, child));
    }
    return box;
}

// A part that draws: some area, less than the whole screen (which only a touch layer spans).
bool isSmallerThan(const eng::Rect& box, eng::Size screen) {
    return box.size.width > 0 && box.size.height > 0 && (box.size.width < screen.width || box.size.height < screen.height);
}

// Shown, or about to be: a hint waits unseen for its delay.
bool isShowing(const eng::Node* node) {
    return node->isVisible() && (node->getOpacity() > 0 || node->getNumberOfRunningActions() > 0);
}

}  // namespace

void DogFoodLayer::keepBalloonClear(DialogWindow* balloon, eng::Vec2 shift, float jump) {
    if (!balloon || !balloon->getParent() || balloon->getGlyphs().empty()) return;
    const float s = getScreenScale();
    std::vector<eng::Rect> keepOut;
    for (const DogScore* panel : dogScoreArr) {
        const eng::Vec2 at = panel->getPosition();
        keepOut.emplace_back(at.x - panel->panelSize.width / 2, at.y - panel->panelSize.height / 2,
                             panel->panelSize.width, panel->panelSize.height);
    }
    // The counter's own node spans the screen; its parts are what it draws.
    if (goldGemUI && goldGemUI->isVisible()) {
        for (const eng::Node* part : goldGemUI->getChildren()) {
            if (!part->isVisible()) continue;
            const eng::Rect box = drawnOnLayer(this, part);
            if (isSmallerThan(box, winSize)) keepOut.push_back(box);
        }
    }
    if (turnPlate_ && isShowing(turnPlate_)) keepOut.push_back(boxOnLayer(this, turnPlate_));
    for (const eng::Node* child : getChildren()) {
        const auto* window = dynamic_cast<const DialogWindow*>(child);
        if (window && window != balloon && isShowing(window) && !window->getGlyphs().empty()) {
            keepOut.push_back(windowOnLayer(this, window));
        } else if (child->getLocalZOrder() == kZOverlay && isShowing(child)) {
            keepOut.push_back(boxOnLayer(this, child));  // a hint's guide face
        }
    }
    // The balloon where it comes to rest, with the height its jump takes it to.
    eng::Rect box = windowOnLayer(this, balloon);
    box.origin += shift;
    box.size.height += jump;
    const eng::Vec2 move = party_rules::clearShiftFor(box, keepOut, eng::Rect(eng::Vec2::ZERO, winSize), kBalloonGap * s);
    if (move == eng::Vec2::ZERO) return;
    const eng::Node* parent = balloon->getParent();
    const eng::Vec2 from = convertToNodeSpace(parent->convertToWorldSpace(balloon->getPosition()));
    balloon->setPosition(parent->convertToNodeSpace(convertToWorldSpace(from + move)));
}
