/*
 * Simulates and draws one burst of particles. Play resets the counters, Simulate emits what is
 * due, moves the particles and drops the dead, and Populate turns the survivors into quads without
 * changing them. The playing flag gates the simulation, so nothing moves before Play or after the
 * burst has ended.
 */
#include "platform/ui/UiParticles.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime/Time.h"
#include "platform/ui/Sprites.h"
#include "platform/ui/UiDrawContext.h"

namespace engine {

void UiParticles::Fields(FieldVisitor& v) {
    Graphic::Fields(v);
    v.Field("sprite", sprite);
    v.Field("count", count);
    v.Field("emitDuration", emitDuration);
    v.Field("lifetime", lifetime);
    v.Field("size", size);
    v.Field("endSizeFactor", endSizeFactor);
    v.Field("speedMin", speedMin);
    v.Field("speedMax", speedMax);
    v.Field("gravity", gravity);
    v.Field("playOnEnable", playOnEnable);
}

void UiParticles::OnEnable() {
    if (playOnEnable) Play();
}

void UiParticles::Play() {
    _particles.clear();
    _emitClock = 0.f;
    _emitted = 0;
    _playing = true;
    if (emitDuration <= 0.f) {
        while (_emitted < count) Emit();
    }
    // A burst of nothing is over at once.
    if (count <= 0) {
        _playing = false;
        // The flag is cleared before the event, here and in Simulate, so a handler may call Play
        // again and its new burst stands.
        OnStopped.Raise();
    }
}

void UiParticles::Clear() {
    _particles.clear();
    _playing = false;
}

void UiParticles::Emit() {
    UiParticle p;
    const float angle = _random.Range(0.f, 6.2831853f);
    const float speed = _random.Range(speedMin, speedMax);
    p.velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
    // The floor keeps life above zero (at least 0.0075 s), since Populate divides by it.
    p.life = std::max(lifetime, 0.01f) * _random.Range(0.75f, 1.f);
    _particles.push_back(p);
    ++_emitted;
}

void UiParticles::Update() { Simulate(Time::unscaledDeltaTime()); }

void UiParticles::Simulate(float dt) {
    if (!_playing) return;
    if (_emitted < count) {
        _emitClock += dt;
        // Emission follows elapsed time, not frame count: with 16 particles over 0.3 s, a clock at
        // 0.1 s gives 5.33, rounded up to 6 due. Rounding up lets the first particle out on the
        // first step of non-zero length.
        const int due =
            emitDuration > 0.f ? static_cast<int>(std::ceil(std::min(_emitClock / emitDuration, 1.f) * count)) : count;
        while (_emitted < std::min(due, count)) Emit();
    }
    for (UiParticle& p : _particles) {
        p.age += dt;
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
    }
    std::erase_if(_particles, [](const UiParticle& p) { return p.age >= p.life; });
    if (_emitted >= count && _particles.empty()) {
        _playing = false;
        OnStopped.Raise();
    }
}

void UiParticles::Populate(UiDrawContext& context) {
    if (_particles.empty()) return;
    const SpriteInfo* s = sprite.empty() ? nullptr : Sprites::Find(sprite);
    const TextureId texture = s ? s->texture : 0;
    const UiRect& r = context.rect();
    const Vector2 centre{r.x + r.width * 0.5f, r.y + r.height * 0.5f};
    for (const UiParticle& p : _particles) {
        const float t = std::clamp(p.age / p.life, 0.f, 1.f);
        const float side = size * (1.f + (endSizeFactor - 1.f) * t);
        Color c = Shade(color, context.alpha());
        // Fading is slow at first: at half its life a particle keeps 0.75 of its alpha, while a
        // size of 60 with end factor 0.6 is down to 48.
        c.a *= 1.f - t * t;
        if (c.a <= 0.f) continue;
        const Vector2 at = centre + p.position;
        context.AddQuad(UiRect{at.x - side * 0.5f, at.y - side * 0.5f, side, side}, {0.f, 0.f}, {1.f, 1.f}, c, texture);
    }
}

}  // namespace engine
