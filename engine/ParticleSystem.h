#pragma once

#include <string>
#include <vector>

#include "engine/BlendFunc.h"
#include "engine/Color4F.h"
#include "engine/Node.h"
#include "engine/RefPtr.h"
#include "engine/Renderer.h"

namespace eng {

struct PlistValue;
class Texture2D;

// A particle emitter read from a ".plist" particle file (gravity or radius mode). It emits
// for its duration (kDurationInfinity: forever) at its emission rate up to its total
// particle count, and, with auto-remove on, leaves its parent once it has stopped and its
// last particle died (an infinite emitter never does). A missing file gives a short warm
// burst of plain particles instead, so effects still show and still remove themselves.
// Each particle is drawn as the texture (or, without one, a plain square) in the emitter's
// blend function. Particles live in the emitter's space (Grouped), follow its parent
// (Relative) or stay where they were born in the world (Free, the default).
//   auto* boom = ParticleSystem::create("Effect/Particle/explosion_02.plist");
//   boom->setAutoRemoveOnFinish(true);
//   layer->addChild(boom, 1650);
class ParticleSystem final : public Node {
public:
    static constexpr float kDurationInfinity = -1.0f;
    static constexpr float kStartSizeEqualToEndSize = -1.0f;
    static constexpr unsigned kMaxParticles = 100000;  // a cap for malformed files
    enum class PositionType { Free, Relative, Grouped };
    enum class EmitterMode { Gravity, Radius };

    static ParticleSystem* create(const std::string& plistFile);
    ParticleSystem() = default;
    ~ParticleSystem() override;
    ParticleSystem(const ParticleSystem&) = delete;
    ParticleSystem& operator=(const ParticleSystem&) = delete;
    bool init(const std::string& plistFile);

    // True when the file was missing or unreadable and the stand-in burst plays.
    bool isStandIn() const { return standIn_; }

    // --- emission --------------------------------------------------------------------------------
    void setDuration(float seconds) { duration_ = seconds; }
    float getDuration() const { return duration_; }
    void setEmissionRate(float perSecond) { emissionRate_ = perSecond; }
    float getEmissionRate() const { return emissionRate_; }
    // Fewer than are alive drops the newest.
    void setTotalParticles(unsigned count);
    unsigned getTotalParticles() const { return total_; }
    unsigned getParticleCount() const { return static_cast<unsigned>(particles_.size()); }
    bool isActive() const { return active_; }
    // Stops emitting; live particles play out.
    void stopSystem();
    // Starts emitting anew, without particles.
    void resetSystem();
    void setAutoRemoveOnFinish(bool autoRemove) { autoRemove_ = autoRemove; }
    bool isAutoRemoveOnFinish() const { return autoRemove_; }
    void setPositionType(PositionType type) { positionType_ = type; }
    PositionType getPositionType() const { return positionType_; }
    EmitterMode getEmitterMode() const { return mode_; }

    // --- particles -----------------------------------------------------------------------------
    void setLife(float seconds) { life_ = seconds; }
    float getLife() const { return life_; }
    void setLifeVar(float seconds) { lifeVar_ = seconds; }
    float getLifeVar() const { return lifeVar_; }
    void setSourcePosition(const Vec2& position) { sourcePosition_ = position; }
    const Vec2& getSourcePosition() const { return sourcePosition_; }
    void setPosVar(const Vec2& variance) { posVar_ = variance; }
    const Vec2& getPosVar() const { return posVar_; }
    void setAngle(float degrees) { angle_ = degrees; }
    float getAngle() const { return angle_; }
    void setAngleVar(float degrees) { angleVar_ = degrees; }
    float getAngleVar() const { return angleVar_; }
    void setSpeed(float speed) { speed_ = speed; }
    float getSpeed() const { return speed_; }
    void setSpeedVar(float speed) { speedVar_ = speed; }
    float getSpeedVar() const { return speedVar_; }
    void setGravity(const Vec2& gravity) { gravity_ = gravity; }
    const Vec2& getGravity() const { return gravity_; }
    void setStartSize(float size) { startSize_ = size; }
    float getStartSize() const { return startSize_; }
    void setStartSizeVar(float size) { startSizeVar_ = size; }
    float getStartSizeVar() const { return startSizeVar_; }
    void setEndSize(float size) { endSize_ = size; }
    float getEndSize() const { return endSize_; }
    void setEndSizeVar(float size) { endSizeVar_ = size; }
    float getEndSizeVar() const { return endSizeVar_; }
    void setStartColor(const Color4F& color) { startColor_ = color; }
    const Color4F& getStartColor() const { return startColor_; }
    void setStartColorVar(const Color4F& color) { startColorVar_ = color; }
    const Color4F& getStartColorVar() const { return startColorVar_; }
    void setEndColor(const Color4F& color) { endColor_ = color; }
    const Color4F& getEndColor() const { return endColor_; }
    void setEndColorVar(const Color4F& color) { endColorVar_ = color; }
    const Color4F& getEndColorVar() const { return endColorVar_; }

    // --- look ---------------------------------------------------------------------------------------
    void setTexture(Texture2D* texture);
    // Replaces the picture by an image file (a stand-in when missing: plain particles then).
    void setTexture(const std::string& file);
    Texture2D* getTexture() const { return texture_; }
    void setBlendFunc(const BlendFunc& blend) { blend_ = blend; }
    const BlendFunc& getBlendFunc() const { return blend_; }

    void onEnter() override;
    void update(float dt) override;
    void draw(Renderer& renderer, const AffineTransform& world) override;

private:
    struct Particle {
        Vec2 pos;
        Vec2 startPos;  // the emitter's origin at birth (world for Free, parent space for Relative)
        Color4F color;
        Color4F deltaColor;
        float size = 0;
        float deltaSize = 0;
        float rotation = 0;
        float deltaRotation = 0;
        float timeToLive = 0;
        Vec2 velocity;  // gravity mode
        float radialAccel = 0;
        float tangentialAccel = 0;
        float angle = 0;  // radius mode, radians
        float degreesPerSecond = 0;
        float radius = 0;
        float deltaRadius = 0;
    };
    void readFile(const PlistValue& dict, const std::string& plistFile);
    void useStandIn();
    // Where a particle is born: the emitter's place in the world for free particles, in its
    // parent otherwise.
    Vec2 birthOrigin() const;
    void addParticle(const Vec2& origin);
    static void ageParticle(Particle& p, float dt);
    // Counts down each particle's time, drops those whose time ran out and moves and ages the
    // rest, `move` setting where one goes.
    template <class Move>
    void stepParticles(float dt, Move move);
    // Draws each particle's quad, `drawnAt` giving its place in node space.
    template <class DrawnAt>
    void placeParticles(Renderer& renderer, const TexturedQuad& look, const AffineTransform& world, DrawnAt drawnAt);

    bool standIn_ = false;
    std::vector<Particle> particles_;
    unsigned total_ = 0;
    float duration_ = kDurationInfinity;
    float elapsed_ = 0;
    float emissionRate_ = 0;
    float emitCounter_ = 0;
    bool active_ = true;
    bool autoRemove_ = false;
    PositionType positionType_ = PositionType::Free;
    EmitterMode mode_ = EmitterMode::Gravity;

    float life_ = 0, lifeVar_ = 0;
    Vec2 sourcePosition_, posVar_;
    float angle_ = 0, angleVar_ = 0;
    float startSize_ = 0, startSizeVar_ = 0, endSize_ = 0, endSizeVar_ = 0;
    float startSpin_ = 0, startSpinVar_ = 0, endSpin_ = 0, endSpinVar_ = 0;
    Color4F startColor_, startColorVar_{0, 0, 0, 0}, endColor_, endColorVar_{0, 0, 0, 0};
    // gravity mode
    Vec2 gravity_;
    float speed_ = 0, speedVar_ = 0;
    float radialAccel_ = 0, radialAccelVar_ = 0, tangentialAccel_ = 0, tangentialAccelVar_ = 0;
    bool rotationIsDir_ = false;
    // radius mode
    float startRadius_ = 0, startRadiusVar_ = 0, endRadius_ = 0, endRadiusVar_ = 0;
    float rotatePerSecond_ = 0, rotatePerSecondVar_ = 0;

    RefPtr<Texture2D> texture_;  // null draws plain squares
    BlendFunc blend_ = BlendFunc::ADDITIVE;
};

}  // namespace eng
