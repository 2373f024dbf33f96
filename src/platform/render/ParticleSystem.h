// ParticleSystem: CPU particles drawn as camera-facing quads. Emits by rate (per second) and by
// bursts (at times within the duration), from a sphere or a cone, with lifetime, start speed,
// size and colour, a colour-over-life gradient, gravity and a size change over life. The render
// system steps every playing system once per frame (Simulate with the frame's delta time);
// tests call Simulate themselves with a manual clock.
#pragma once

#include <vector>

#include "platform/assets/Resources.h"
#include "platform/object/Component.h"
#include "platform/render/Material.h"
#include "platform/runtime/Random.h"

namespace engine {

enum class ParticleShape { Sphere, Cone };

template <>
struct EnumNames<ParticleShape> {
    static constexpr std::pair<ParticleShape, const char*> values[] = {{ParticleShape::Sphere, "Sphere"},
                                                                       {ParticleShape::Cone, "Cone"}};
};

struct ParticleBurst {
    float time = 0.f;  // seconds into each cycle
    int count = 10;
    void Fields(FieldVisitor& v) {
        v.Field("time", time);
        v.Field("count", count);
    }
};

struct ColorKey {
    float time = 0.f;  // 0 at birth, 1 at death
    Color color;
    void Fields(FieldVisitor& v) {
        v.Field("time", time);
        v.Field("color", color);
    }
};

struct Particle {
    Vector3 position{0.f};
    Vector3 velocity{0.f};
    float age = 0.f;
    float lifetime = 1.f;
    float size = 1.f;
    Color color;
};

class ParticleSystem final : public Component {
public:
    float duration = 2.f;  // seconds of one emission cycle
    bool loop = true;
    bool playOnAwake = true;
    float startLifetime = 1.f;
    float startSpeed = 3.f;
    float startSize = 0.25f;
    Color startColor;
    float endSizeFactor = 1.f;                // size at death / size at birth
    std::vector<ColorKey> colorOverLifetime;  // multiplies startColor; empty: constant
    float gravityModifier = 0.f;              // x 9.81 m/s^2 down
    float rateOverTime = 10.f;                // particles per second
    std::vector<ParticleBurst> bursts;
    ParticleShape shape = ParticleShape::Cone;
    float shapeRadius = 0.2f;
    float coneAngle = 25.f;  // degrees from the object's +Y axis
    int maxParticles = 500;
    bool worldSpace = true;  // false: particles move with the object
    AssetRef<Material> materialAsset;

    // Starts (or restarts after Stop) emitting; `withChildren` also plays systems below.
    void Play(bool withChildren = true);
    // Stops emitting; live particles play out (or vanish too when `clear`).
    void Stop(bool withChildren = true, bool clear = false);
    // Removes every live particle.
    void Clear(bool withChildren = true);
    // Emits `count` particles now, playing or not.
    void Emit(int count);
    // Playing from Play until Stop; a system that does not loop stays playing until its cycle
    // ended and its last particle died.
    bool isPlaying() const { return _playing; }
    bool isEmitting() const { return _playing && !_cycleDone; }
    size_t particleCount() const { return _particles.size(); }
    float time() const { return _time; }
    const std::vector<Particle>& particles() const { return _particles; }

    // Advances by `dt` seconds: emission, motion, ageing.
    void Simulate(float dt);
    Color ColorAt(float lifeFraction) const;

    // The material quads are drawn with (a shared soft-dot particle material by default).
    const MaterialPtr& material();
    void SetMaterial(MaterialPtr m) { _material = std::move(m); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    ~ParticleSystem() override;
    void Fields(FieldVisitor& v) override;

private:
    void EmitOne();

    std::vector<Particle> _particles;
    RandomSource _random;
    MaterialPtr _material;
    float _time = 0.f;
    float _rateCarry = 0.f;
    bool _playing = false;
    bool _cycleDone = false;
    bool _seeded = false;
};

}  // namespace engine
