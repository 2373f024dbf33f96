/*
 * Runs a particle emitter on the CPU. Play opens an emission cycle, Simulate moves and retires the
 * live particles and then walks the cycle clock, and bursts and the steady rate both create
 * particles through Emit and EmitOne. The state is held by two flags: _playing alone means
 * emitting, and _playing with _cycleDone means only waiting for the last particles to die.
 * OnEnable and OnDisable keep the system in a shared live list. Particles are stored in world or
 * local space according to worldSpace at birth.
 */
#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/object/GameObject.h"
#include "platform/render/RenderRegistry.h"

namespace engine {

void ParticleSystem::Fields(FieldVisitor& v) {
    v.Field("duration", duration);
    v.Field("loop", loop);
    v.Field("playOnAwake", playOnAwake);
    v.Field("startLifetime", startLifetime);
    v.Field("startSpeed", startSpeed);
    v.Field("startSize", startSize);
    v.Field("startColor", startColor);
    v.Field("endSizeFactor", endSizeFactor);
    v.Field("colorOverLifetime", colorOverLifetime);
    v.Field("gravityModifier", gravityModifier);
    v.Field("rateOverTime", rateOverTime);
    v.Field("bursts", bursts);
    v.Field("shape", shape);
    v.Field("shapeRadius", shapeRadius);
    v.Field("coneAngle", coneAngle);
    v.Field("maxParticles", maxParticles);
    v.Field("worldSpace", worldSpace);
    v.Field("material", materialAsset);
}

// Leaves the list here as well as in OnDisable, so that no pointer to a destroyed system stays in
// it.
ParticleSystem::~ParticleSystem() { LiveList<ParticleSystem>::Remove(this); }
void ParticleSystem::OnEnable() { LiveList<ParticleSystem>::Add(this); }
void ParticleSystem::OnDisable() { LiveList<ParticleSystem>::Remove(this); }

void ParticleSystem::Awake() {
    // EmitOne has the same check, since Emit may run before Awake; the flag makes sure the
    // generator is forked once and its sequence is not restarted.
    if (!_seeded) {
        _random = Random::Effects().Fork();
        _seeded = true;
    }
    if (playOnAwake) Play(false);
}

// A material set with SetMaterial wins, then the asset, then the fallback. The result is kept, so
// a later change of materialAsset shows only after SetMaterial(nullptr).
const MaterialPtr& ParticleSystem::material() {
    if (!_material) {
        if (!materialAsset.Empty()) _material = Material::Shared(materialAsset.path);
        if (!_material) {
            // One instance serves every system that falls back, so editing it through one system
            // changes them all.
            static const MaterialPtr fallback = [] {
                auto m = std::make_shared<Material>();
                m->name = "Default Particle";
                m->shader = ShaderKind::Particle;
                return m;
            }();
            _material = fallback;
        }
    }
    return _material;
}

template <class F>
static void ForSelfAndChildren(ParticleSystem& self, bool withChildren, F&& f) {
    if (!withChildren) {
        f(self);
        return;
    }
    for (ParticleSystem* ps : self.GetComponentsInChildren<ParticleSystem>(true)) f(*ps);
}

void ParticleSystem::Play(bool withChildren) {
    ForSelfAndChildren(*this, withChildren, [](ParticleSystem& ps) {
        // A system still emitting keeps its clock. One that is only waiting for its last particles
        // starts a new cycle and keeps those particles.
        if (ps._playing && !ps._cycleDone) return;
        ps._playing = true;
        ps._cycleDone = false;
        ps._time = 0.f;
        ps._rateCarry = 0.f;
        // Room for the most it may hold, made now: a looping emitter's count rises and falls
        // while it plays, and its frames should not grow the list.
        ps._particles.reserve(static_cast<size_t>(std::clamp(ps.maxParticles, 0, 4096)));
    });
}

void ParticleSystem::Stop(bool withChildren, bool clear) {
    ForSelfAndChildren(*this, withChildren, [clear](ParticleSystem& ps) {
        ps._playing = false;
        if (clear) ps._particles.clear();
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForSelfAndChildren(*this, withChildren, [](ParticleSystem& ps) { ps._particles.clear(); });
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) EmitOne();
}

void ParticleSystem::EmitOne() {
    // At the limit a particle is dropped, not queued for later.
    if (static_cast<int>(_particles.size()) >= maxParticles) return;
    if (!_seeded) {
        _random = Random::Effects().Fork();
        _seeded = true;
    }
    Vector3 localPos(0.f), localDir(0.f, 1.f, 0.f);
    if (shape == ParticleShape::Sphere) {
        // One direction gives both offset and velocity, so particles fly straight away from the
        // centre.
        localDir = _random.OnUnitSphere();
        localPos = localDir * (shapeRadius * _random.Value());
    } else {
        const glm::vec2 disc = _random.InsideUnitCircle();
        localPos = Vector3(disc.x, 0.f, disc.y) * shapeRadius;
        // The tilt grows with the distance from the axis: at 25 degrees the tangent is 0.466, so
        // the rim leans 25 degrees and half way out about 13. The clamp keeps the tangent finite.
        const float spread = std::tan(glm::radians(glm::clamp(coneAngle, 0.f, 89.f)));
        localDir = glm::normalize(Vector3(disc.x * spread, 1.f, disc.y * spread));
    }
    Particle p;
    if (worldSpace) {
        const Matrix4& m = transform().localToWorldMatrix();
        p.position = Vector3(m * Vector4(localPos, 1.f));
        // Only the rotation is used, so the object's scale moves the birth point but does not
        // change the speed.
        p.velocity = glm::normalize(transform().rotation() * localDir) * startSpeed;
    } else {
        p.position = localPos;
        p.velocity = localDir * startSpeed;
    }
    p.lifetime = std::max(startLifetime, 1e-3f);
    p.size = startSize;
    p.color = startColor;
    _particles.push_back(p);
}

void ParticleSystem::Simulate(float dt) {
    // Written as a negation so that a NaN step is refused too.
    if (!(dt > 0.f)) return;
    // Age and move first, so particles born this step start at their emitter.
    const Vector3 gravity(0.f, -9.81f * gravityModifier, 0.f);
    for (Particle& p : _particles) {
        p.age += dt;
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
    }
    // The dead go before emission, which frees their places under maxParticles.
    std::erase_if(_particles, [](const Particle& p) { return p.age >= p.lifetime; });

    if (_playing && !_cycleDone) {
        const float cycle = std::max(duration, 1e-3f);
        float from = _time;
        float remaining = dt;
        // Splits the step at cycle ends. With duration 2, _time 1.9 and dt 0.3 it runs 0.1, wraps,
        // then runs 0.2.
        while (remaining > 0.f && !_cycleDone) {
            const float step = std::min(remaining, cycle - from);
            const float to = from + step;
            // Bursts fire when the cycle time passes them: in [from, to), or at the very end.
            for (const ParticleBurst& b : bursts) {
                // The half-open range can't reach a burst set at the duration or later, so those
                // fire on the step that completes the cycle.
                const bool atEnd = to >= cycle && b.time >= cycle && from <= b.time;
                if ((b.time >= from && b.time < to) || atEnd) Emit(b.count);
            }
            // Keeps the fraction between frames: at rate 10 and dt 0.016 each frame adds 0.16, the
            // seventh reaches 1.12, emits one and leaves 0.12. The small bias below absorbs
            // rounding just under a whole number.
            _rateCarry += rateOverTime * step;
            const int n = static_cast<int>(std::floor(_rateCarry + 1e-4f));
            if (n > 0) {
                _rateCarry -= static_cast<float>(n);
                Emit(n);
            }
            remaining -= step;
            from = to;
            if (from >= cycle) {
                if (loop) {
                    from = 0.f;
                } else {
                    _cycleDone = true;
                }
            }
        }
        _time = from;
    }
    if (_playing && _cycleDone && _particles.empty()) _playing = false;
}

// Keys must be in ascending time. Before the first key its colour holds, after the last key that
// one's. With alpha 1 at 0 and 0 at 1, t = 0.25 gives 0.75 times the start alpha.
Color ParticleSystem::ColorAt(float t) const {
    Color k = startColor;
    if (!colorOverLifetime.empty()) {
        const auto& keys = colorOverLifetime;
        Color g = keys.front().color;
        if (t >= keys.back().time) {
            g = keys.back().color;
        } else {
            for (size_t i = 0; i + 1 < keys.size(); ++i) {
                if (t >= keys[i].time && t < keys[i + 1].time) {
                    const float span = keys[i + 1].time - keys[i].time;
                    const float f = span > 0.f ? (t - keys[i].time) / span : 0.f;
                    const Color& a = keys[i].color;
                    const Color& b = keys[i + 1].color;
                    g = {a.r + (b.r - a.r) * f, a.g + (b.g - a.g) * f, a.b + (b.b - a.b) * f, a.a + (b.a - a.a) * f};
                    break;
                }
            }
        }
        k = {k.r * g.r, k.g * g.g, k.b * g.b, k.a * g.a};
    }
    return k;
}

}  // namespace engine
