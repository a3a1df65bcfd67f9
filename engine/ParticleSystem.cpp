#include "engine/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/PlistReader.h"
#include "engine/Random.h"
#include "engine/ReadFile.h"
#include "engine/Renderer.h"
#include "engine/ResourceRegistry.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"

namespace eng {

namespace {

constexpr float kPi = 3.14159265358979f;

float rand11() { return Random::instance().randomMinus1To1(); }

float toRadians(float degrees) { return degrees * kPi / 180.0f; }

Color4F clamped(const Color4F& c) {
    return Color4F(std::clamp(c.r, 0.0f, 1.0f), std::clamp(c.g, 0.0f, 1.0f), std::clamp(c.b, 0.0f, 1.0f),
                   std::clamp(c.a, 0.0f, 1.0f));
}

// Each channel gets its own draw, and the result is clamped: a base of 0.9 with variance 0.3 spans
// 0.6 to 1.2 and is cut to 1.
Color4F varied(const Color4F& base, const Color4F& var) {
    return clamped(Color4F(base.r + var.r * rand11(), base.g + var.g * rand11(), base.b + var.b * rand11(),
                           base.a + var.a * rand11()));
}

Color4F colorAt(const PlistValue& d, const std::string& prefix) {
    return Color4F(static_cast<float>(d.numberAt(prefix + "Red")), static_cast<float>(d.numberAt(prefix + "Green")),
                   static_cast<float>(d.numberAt(prefix + "Blue")), static_cast<float>(d.numberAt(prefix + "Alpha")));
}

// The blend factors of particle files are the graphics library's numbers.
BlendFunc::Factor factorFrom(double value, BlendFunc::Factor fallback) {
    switch (static_cast<int>(value)) {
    case 0: return BlendFunc::Factor::Zero;
    case 1: return BlendFunc::Factor::One;
    case 0x0302: return BlendFunc::Factor::SrcAlpha;
    case 0x0303: return BlendFunc::Factor::OneMinusSrcAlpha;
    case 0x0306: return BlendFunc::Factor::DstColor;
    // Covers an absent key too, since readFile passes -1 for it.
    default: return fallback;
    }
}

// A particle's colour as bytes, its four channels at once: each clamped to 0..1, scaled and
// rounded half up (NaN gives 0: the lower bound is taken when a comparison fails).
Color4B bytesOf(const Color4F& c) {
    // The code below reads four floats in a row from the first channel and, with SSE2, copies four
    // bytes out, so neither type may have padding or extra members.
    static_assert(sizeof(Color4F) == 4 * sizeof(float) && sizeof(Color4B) == 4);
#if defined(__SSE2__)
    __m128 v = _mm_loadu_ps(&c.r);
    // The operand order matters: this instruction returns its second operand when either is NaN,
    // so zero has to come second.
    v = _mm_max_ps(v, _mm_setzero_ps());  // v > 0 ? v : 0
    v = _mm_min_ps(v, _mm_set1_ps(1.0f));  // v < 1 ? v : 1
    // The conversion truncates, so adding 0.5 first makes it round: 0.5 becomes 127.5 + 0.5 = 128,
    // and 1.0 becomes 255.5, cut to 255.
    const __m128i words = _mm_cvttps_epi32(_mm_add_ps(_mm_mul_ps(v, _mm_set1_ps(255.0f)), _mm_set1_ps(0.5f)));
    // 0..255 each: packing narrows without saturating anything.
    const __m128i bytes = _mm_packus_epi16(_mm_packs_epi32(words, words), words);
    Color4B out;
    const int packed = _mm_cvtsi128_si32(bytes);
    std::memcpy(static_cast<void*>(&out), &packed, sizeof out);
    return out;
#else
    using Lanes = float __attribute__((vector_size(16)));
    using IntLanes = int32_t __attribute__((vector_size(16)));
    Lanes v;
    std::memcpy(&v, &c, sizeof v);
    const Lanes zero{};
    const Lanes one = zero + 1.0f;
    v = v > zero ? v : zero;
    v = v < one ? v : one;
    const IntLanes bytes = __builtin_convertvector(v * 255.0f + 0.5f, IntLanes);
    return Color4B(static_cast<uint8_t>(bytes[0]), static_cast<uint8_t>(bytes[1]), static_cast<uint8_t>(bytes[2]),
                   static_cast<uint8_t>(bytes[3]));
#endif
}

}  // namespace

ParticleSystem* ParticleSystem::create(const std::string& plistFile) {
    return createAutoreleased<ParticleSystem>(plistFile);
}

// Defined here, where Texture2D is a complete type, because releasing texture_ may need it and the
// header only declares the class.
ParticleSystem::~ParticleSystem() = default;

bool ParticleSystem::init(const std::string& plistFile) {
    if (plistFile.empty()) {
        log("ParticleSystem::create: empty file name");
        return false;
    }
    if (!Node::init()) return false;
    const std::string path = ResourceRegistry::getInstance().requestFile(plistFile);
    PlistValue dict;
    std::string error;
    if (path.empty()) {
        // A missing or unreadable file is not a failure: init still returns true and isStandIn()
        // tells the cases apart.
        useStandIn();
    } else if (!PlistReader::parseFile(path, dict, error) || dict.type != PlistValue::Type::Dict) {
        log("ParticleSystem: cannot read \"%s\" (%s); a stand-in burst plays", plistFile.c_str(), error.c_str());
        useStandIn();
    } else {
        readFile(dict, plistFile);
    }
    return true;
}

void ParticleSystem::readFile(const PlistValue& d, const std::string& plistFile) {
    auto f = [&d](const char* key, double fallback = 0.0) { return static_cast<float>(d.numberAt(key, fallback)); };
    // Comes before the emission rate, which is worked out from total_. Clamping as a float keeps a
    // negative or huge number from reaching the unsigned cast.
    setTotalParticles(static_cast<unsigned>(std::clamp(f("maxParticles"), 0.0f, static_cast<float>(kMaxParticles))));
    duration_ = f("duration", kDurationInfinity);
    life_ = f("particleLifespan");
    lifeVar_ = f("particleLifespanVariance");
    // At this rate births balance deaths when the emitter is full: 50 particles living 2 seconds
    // need 25 a second. Without a positive life the whole count is spread over one second.
    emissionRate_ = life_ > 0 ? static_cast<float>(total_) / life_ : static_cast<float>(total_);
    angle_ = f("angle");
    angleVar_ = f("angleVariance");
    blend_.src = factorFrom(d.numberAt("blendFuncSource", -1), BlendFunc::NORMAL.src);
    blend_.dst = factorFrom(d.numberAt("blendFuncDestination", -1), BlendFunc::NORMAL.dst);
    startColor_ = colorAt(d, "startColor");
    startColorVar_ = colorAt(d, "startColorVariance");
    endColor_ = colorAt(d, "finishColor");
    endColorVar_ = colorAt(d, "finishColorVariance");
    startSize_ = f("startParticleSize");
    startSizeVar_ = f("startParticleSizeVariance");
    endSize_ = f("finishParticleSize");
    endSizeVar_ = f("finishParticleSizeVariance");
    sourcePosition_ = Vec2(f("sourcePositionx"), f("sourcePositiony"));
    posVar_ = Vec2(f("sourcePositionVariancex"), f("sourcePositionVariancey"));
    startSpin_ = f("rotationStart");
    startSpinVar_ = f("rotationStartVariance");
    endSpin_ = f("rotationEnd");
    endSpinVar_ = f("rotationEndVariance");
    mode_ = f("emitterType") == 1.0f ? EmitterMode::Radius : EmitterMode::Gravity;
    gravity_ = Vec2(f("gravityx"), f("gravityy"));
    speed_ = f("speed");
    speedVar_ = f("speedVariance");
    radialAccel_ = f("radialAcceleration");
    radialAccelVar_ = f("radialAccelVariance");
    tangentialAccel_ = f("tangentialAcceleration");
    tangentialAccelVar_ = f("tangentialAccelVariance");
    rotationIsDir_ = d.boolAt("rotationIsDir");
    // A radius mode particle travels from the file's maximum radius to its minimum, so it moves
    // inwards when the maximum is the larger.
    startRadius_ = f("maxRadius");
    startRadiusVar_ = f("maxRadiusVariance");
    endRadius_ = f("minRadius");
    endRadiusVar_ = f("minRadiusVariance");
    rotatePerSecond_ = f("rotatePerSecond");
    rotatePerSecondVar_ = f("rotatePerSecondVariance");

    // The picture lies beside the particle file, or under the resource root.
    const std::string picture = d.stringAt("textureFileName");
    if (!picture.empty()) {
        // The picture's name is joined to the folder of the name the caller gave, not of the
        // resolved path. The place beside the file also wins when the picture is found in neither,
        // so that is the path the texture cache is asked for.
        const std::string beside = folderOf(plistFile) + picture;
        setTexture(FileUtils::getInstance().isFileExist(beside) || !FileUtils::getInstance().isFileExist(picture)
                       ? beside
                       : picture);
    }
}

// 100 a second for 0.3 seconds makes about the 30 particles allowed. They live 0.4 to 0.8 seconds,
// so the burst is over after roughly 1.1 seconds, and an angle of 90 give or take 180 covers the
// full circle.
void ParticleSystem::useStandIn() {
    standIn_ = true;
    setTotalParticles(30);
    duration_ = 0.3f;
    life_ = 0.6f;
    lifeVar_ = 0.2f;
    emissionRate_ = 100.0f;
    angle_ = 90.0f;
    angleVar_ = 180.0f;
    speed_ = 160.0f;
    speedVar_ = 60.0f;
    startSize_ = 28.0f;
    startSizeVar_ = 8.0f;
    endSize_ = 6.0f;
    startColor_ = Color4F(1.0f, 0.85f, 0.4f, 1.0f);
    endColor_ = Color4F(1.0f, 0.4f, 0.1f, 0.0f);
    blend_ = BlendFunc::ADDITIVE;
}

void ParticleSystem::setTotalParticles(unsigned count) {
    // Only the count changes: an emission rate derived from the earlier count stays as it is.
    total_ = std::min(count, kMaxParticles);
    if (particles_.size() > total_) particles_.resize(total_);
}

void ParticleSystem::setTexture(Texture2D* texture) { texture_ = texture; }

void ParticleSystem::setTexture(const std::string& file) { setTexture(TextureCache::getInstance().addImage(file)); }

void ParticleSystem::stopSystem() {
    active_ = false;
    // The time counts as used up, and clearing the emission counter keeps leftover time from
    // turning into births. Live particles are untouched, and update goes on stepping them while
    // active_ is false.
    elapsed_ = duration_;
    emitCounter_ = 0;
}

void ParticleSystem::resetSystem() {
    active_ = true;
    elapsed_ = 0;
    emitCounter_ = 0;
    particles_.clear();
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    // Asks for the update calls that drive emission and movement; update cancels them before the
    // emitter removes itself.
    scheduleUpdate();
}

Vec2 ParticleSystem::birthOrigin() const {
    // The world place is taken at birth so that draw can map it back through the node's later
    // transform. Grouped particles store a position as well, but draw ignores it.
    return positionType_ == PositionType::Free ? convertToWorldSpace(Vec2::ZERO) : getPosition();
}

void ParticleSystem::addParticle(const Vec2& origin) {
    Particle p;
    // The draws run from -1 to 1, so a life of 0.6 with variance 0.2 gives 0.4 to 0.8 seconds. A
    // negative result becomes 0, and such a particle is dropped by the stepping that follows in
    // the same update.
    p.timeToLive = std::max(0.0f, life_ + lifeVar_ * rand11());
    p.pos = Vec2(sourcePosition_.x + posVar_.x * rand11(), sourcePosition_.y + posVar_.y * rand11());
    p.startPos = origin;
    p.color = varied(startColor_, startColorVar_);
    const Color4F end = varied(endColor_, endColorVar_);
    // Guards the divisions below against a life of 0. The deltas are per second: alpha going from
    // 1 to 0 over half a second changes by -2.
    const float ttl = std::max(p.timeToLive, 1e-6f);
    p.deltaColor = Color4F((end.r - p.color.r) / ttl, (end.g - p.color.g) / ttl, (end.b - p.color.b) / ttl,
                           (end.a - p.color.a) / ttl);
    p.size = std::max(0.0f, startSize_ + startSizeVar_ * rand11());
    // With the marker value, deltaSize keeps its default of 0 and the particle its birth size.
    // Other negative end sizes are raised to 0.
    if (endSize_ != kStartSizeEqualToEndSize) {
        p.deltaSize = (std::max(0.0f, endSize_ + endSizeVar_ * rand11()) - p.size) / ttl;
    }
    p.rotation = startSpin_ + startSpinVar_ * rand11();
    p.deltaRotation = (endSpin_ + endSpinVar_ * rand11() - p.rotation) / ttl;
    const float a = toRadians(angle_ + angleVar_ * rand11());
    if (mode_ == EmitterMode::Gravity) {
        const float s = speed_ + speedVar_ * rand11();
        p.velocity = Vec2(std::cos(a) * s, std::sin(a) * s);
        p.radialAccel = radialAccel_ + radialAccelVar_ * rand11();
        p.tangentialAccel = tangentialAccel_ + tangentialAccelVar_ * rand11();
        // Negated because drawing turns clockwise while atan2 counts counterclockwise: a velocity
        // straight along +y gives -90 degrees.
        if (rotationIsDir_) p.rotation = -std::atan2(p.velocity.y, p.velocity.x) * 180.0f / kPi;
    } else {
        p.radius = startRadius_ + startRadiusVar_ * rand11();
        const float endRadius = endRadius_ + endRadiusVar_ * rand11();
        p.deltaRadius = (endRadius - p.radius) / ttl;
        p.angle = a;
        // Held in radians per second, the unit in which update advances p.angle.
        p.degreesPerSecond = toRadians(rotatePerSecond_ + rotatePerSecondVar_ * rand11());
    }
    particles_.push_back(p);
}

// The colour, size and spin a particle has one step later, whatever moves it.
inline void ParticleSystem::ageParticle(Particle& p, float dt) {
    p.color.r += p.deltaColor.r * dt;
    p.color.g += p.deltaColor.g * dt;
    p.color.b += p.deltaColor.b * dt;
    p.color.a += p.deltaColor.a * dt;
    // Keeps rounding near the end of a shrinking particle's life from giving a negative size, and
    // so an inverted quad.
    p.size = std::max(0.0f, p.size + p.deltaSize * dt);
    p.rotation += p.deltaRotation * dt;
}

// Survivors are moved first and aged after, and expired particles get neither. The order in the
// vector is not kept: if the first of three dies, the third is copied into its slot, the end drops
// to two, and that slot is visited again, so the moved particle is still counted down exactly
// once.
template <class Move>
inline void ParticleSystem::stepParticles(float dt, Move move) {
    // A particle whose time ran out takes the last one's place, which is then stepped in turn.
    Particle* p = particles_.data();
    Particle* end = p + particles_.size();
    while (p != end) {
        p->timeToLive -= dt;
        if (p->timeToLive > 0) {
            move(*p);
            ageParticle(*p, dt);
            ++p;
        } else {
            *p = *--end;
        }
    }
    // Only ever shrinks the vector; `move` must not add or remove particles, as the loop holds raw
    // pointers into it.
    particles_.resize(static_cast<std::size_t>(end - particles_.data()));
}

void ParticleSystem::update(float dt) {
    if (active_ && emissionRate_ > 0) {
        const float interval = 1.0f / emissionRate_;
        // The counter does not grow while the emitter is full, so a long full spell does not end
        // in a flood of births.
        if (particles_.size() < total_) emitCounter_ += dt;
        // The particles born in one update share the emitter's origin, worked out once.
        std::optional<Vec2> origin;
        // The remainder carries over to the next update: at 100 a second the interval is 0.01, so
        // a step of 0.035 gives 3 births and leaves 0.005.
        while (particles_.size() < total_ && emitCounter_ > interval) {
            if (!origin) origin = birthOrigin();
            addParticle(*origin);
            emitCounter_ -= interval;
        }
        // This clock runs only while the emitter is active with a positive rate; at rate 0 a
        // finite duration does not run out.
        elapsed_ += dt;
        // Tested after emitting, so even a duration of 0 lets the first update emit what its time
        // step allows.
        if (duration_ != kDurationInfinity && duration_ < elapsed_) stopSystem();
    }
    if (mode_ == EmitterMode::Radius) {
        const Vec2 source = sourcePosition_;
        stepParticles(dt, [dt, source](Particle& p) {
            p.angle += p.degreesPerSecond * dt;
            p.radius += p.deltaRadius * dt;
            // The place is rebuilt from angle and radius, replacing the one chosen at birth, so
            // the position variance has no effect in this mode. The minus signs put angle 0 to the
            // left: radius 10 around x 100 gives x 90.
            p.pos = Vec2(source.x - std::cos(p.angle) * p.radius, source.y - std::sin(p.angle) * p.radius);
        });
    } else if (radialAccel_ == 0 && radialAccelVar_ == 0 && tangentialAccel_ == 0 && tangentialAccelVar_ == 0) {
        // No particle has a pull to or around the source (each is the emitter's pull plus its
        // variance times a draw): only gravity acts, its step the same for all.
        const Vec2 gravityStep = gravity_ * dt;
        stepParticles(dt, [dt, gravityStep](Particle& p) {
            // Velocity changes before position here and in the branch below, so a particle already
            // moves by the new velocity in this step.
            p.velocity += gravityStep;
            p.pos += p.velocity * dt;
        });
    } else {
        const Vec2 source = sourcePosition_;
        const Vec2 gravity = gravity_;
        const Vec2 gravityStep = gravity * dt;
        stepParticles(dt, [dt, source, gravity, gravityStep](Particle& p) {
            if (p.radialAccel == 0 && p.tangentialAccel == 0) {
                // The direction to the source would add nothing but zeros.
                p.velocity += gravityStep;
            } else {
                // Points from the source to the particle, so a positive radial acceleration pushes
                // outwards and a negative one pulls in.
                const Vec2 offset = p.pos - source;
                const float length = offset.length();
                // A particle exactly on the source has no direction; zero avoids dividing by 0 and
                // leaves it to gravity alone for this step.
                const Vec2 radial = length > 0 ? offset / length : Vec2::ZERO;
                // The outward direction turned a quarter counterclockwise: (1, 0) with an
                // acceleration of 5 gives (0, 5).
                const Vec2 tangential(-radial.y * p.tangentialAccel, radial.x * p.tangentialAccel);
                p.velocity += (radial * p.radialAccel + tangential + gravity) * dt;
            }
            p.pos += p.velocity * dt;
        });
    }
    // An emitter still active is kept even when it has no particles, as it may be between births.
    if (!active_ && particles_.empty() && autoRemove_ && getParent()) {
        unscheduleUpdate();
        // Has to stay the last step: the parent may hold the last reference, so no member may be
        // used afterwards.
        removeFromParentAndCleanup(true);
    }
}

void ParticleSystem::draw(Renderer& renderer, const AffineTransform& world) {
    if (particles_.empty()) return;
    TexturedQuad quad;
    if (texture_ && !texture_->isStandIn()) {
        quad.texture = texture_;
        quad.source = Rect(Vec2::ZERO, texture_->getContentSizeInPixels());
    }
    quad.blend = blend_;
    // Where a particle draws in node space is its place plus one offset per kind of position:
    // free particles from their birth place in the world, relative ones from the emitter's
    // place in its parent then, grouped ones none.
    switch (positionType_) {
    case PositionType::Free: {
        // Worked out once for all particles. Drawing through `world` undoes it, so the birth place
        // stays put in the world while the emitter moves; p.pos is still added along the node's
        // own axes.
        const AffineTransform worldToNode = getWorldToNodeTransform();
        placeParticles(renderer, quad, world,
                       [&worldToNode](const Particle& p) { return p.pos + worldToNode.apply(p.startPos); });
        break;
    }
    case PositionType::Relative: {
        const Vec2 position = getPosition();
        // An emitter that moved from x 100 to 130 since the birth draws a particle with p.pos 5 at
        // 5 - 30 = -25, which cancels the move.
        placeParticles(renderer, quad, world, [&position](const Particle& p) { return p.pos - (position - p.startPos); });
        break;
    }
    case PositionType::Grouped: placeParticles(renderer, quad, world, [](const Particle& p) { return p.pos; }); break;
    }
}

template <class DrawnAt>
void ParticleSystem::placeParticles(Renderer& renderer, const TexturedQuad& look, const AffineTransform& world,
                                    DrawnAt drawnAt) {
    const uint8_t opacity = getDisplayedOpacity();
    // Writes one placement per particle without checking the size of `into`, so the count passed
    // to placeQuads below must be particles_.size().
    auto fill = [&](std::span<QuadPlacement> into) {
        QuadPlacement* placed = into.data();
        for (const Particle& p : particles_) {
            const Vec2 at = drawnAt(p);
            // world * translation(at): the emitter's axes, moved to the particle.
            placed->world = AffineTransform{world.a, world.b, world.c, world.d, world.a * at.x + world.c * at.y + world.tx,
                                            world.b * at.x + world.d * at.y + world.ty};
            // Multiplied on the right, so the particle spins about its own centre and not about
            // the emitter; the test spares unrotated ones the product.
            if (p.rotation != 0) placed->world = placed->world * AffineTransform::rotationClockwise(p.rotation);
            const float half = p.size * 0.5f;
            placed->dest = Rect(-half, -half, p.size, p.size);
            placed->color = bytesOf(p.color);
            // The product is computed as int, so it cannot overflow a byte: alpha 128 at opacity
            // 128 is 16384 / 255, cut to 64. Only alpha is scaled, the colour channels stay as
            // they are.
            if (opacity != 255) placed->color.a = static_cast<uint8_t>(placed->color.a * opacity / 255);
            ++placed;
        }
    };
    renderer.placeQuads(look, particles_.size(), QuadPlacerOf(fill));
}

}  // namespace eng
