// UiParticles: a burst of sprites drawn on the canvas (coins flying out of a reward). Play()
// emits `count` particles over `emitDuration` from the rect's centre, each flying outwards at
// a random angle and speed, pulled by `gravity` (canvas units per second squared, y up) and
// shrinking and fading out over its lifetime. When the last particle of a burst has died,
// OnStopped is raised once. Runs on real time, so a paused game still pays out.
#pragma once

#include <string>
#include <vector>

#include "platform/runtime/Event.h"
#include "platform/runtime/Random.h"
#include "platform/ui/Graphic.h"

namespace engine {

class UiParticles : public Graphic {
public:
    // Raised once per burst, when every particle of it has died.
    Event<> OnStopped;

    std::string sprite = "Coin";
    int count = 16;
    float emitDuration = 0.3f;
    float lifetime = 1.f;  // seconds; each particle lives 75..100 % of it
    float size = 60.f;     // canvas units
    float endSizeFactor = 0.6f;
    float speedMin = 300.f;  // canvas units per second
    float speedMax = 700.f;
    Vector2 gravity{0.f, -900.f};
    bool playOnEnable = false;

    UiParticles() { raycastTarget = false; }

    void Fields(FieldVisitor& v) override;
    void OnEnable() override;
    void Update() override;
    void Populate(UiDrawContext& context) override;

    void Play();
    // Ends the burst at once without raising OnStopped.
    void Clear();
    // Steps the burst by `dt` seconds (Update does this with the frame's real time).
    void Simulate(float dt);

    bool isPlaying() const { return _playing; }
    size_t particleCount() const { return _particles.size(); }

private:
    struct UiParticle {
        Vector2 position{0.f, 0.f};  // from the rect's centre
        Vector2 velocity{0.f, 0.f};
        float age = 0.f;
        float life = 1.f;
    };
    void Emit();

    std::vector<UiParticle> _particles;
    RandomSource _random{0x5EED};
    float _emitClock = 0.f;
    int _emitted = 0;
    bool _playing = false;
};

}  // namespace engine
