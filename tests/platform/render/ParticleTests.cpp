// Particle systems under a manual clock: bursts, rate emission, cycles, stop, clear.
#include <gtest/gtest.h>

#include "RenderTestWorld.h"
#include "platform/render/ParticleSystem.h"

using namespace engine;
using namespace engine::test;

namespace {

// Steps particle systems by hand, so that the particle counts follow from the settings alone.
// MakeSystem sets the fields while the object is inactive, because activating it runs Awake, which
// reads playOnAwake. A test then calls Play for timed emission or Emit for a fixed number,
// advances time with Step, and reads the live particles or the draws recorded by the null backend.
// The last test leaves RenderTestWorld out and checks that effects do not disturb the game's
// random numbers.
ParticleSystem* MakeSystem(World& world, bool playOnAwake = false) {
    // Built inactive, so the settings are in place before Awake (as a template would have them).
    GameObject* go = world.CreateGameObject("FX");
    go->SetActive(false);
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->playOnAwake = playOnAwake;
    ps->rateOverTime = 0.f;
    // Longer than the 2.5 s of the longest counting case, so no particle dies there and the live
    // count equals the number emitted.
    ps->startLifetime = 10.f;
    ps->duration = 1.f;
    go->SetActive(true);
    return ps;
}

void Step(ParticleSystem& ps, int frames, float dt = 0.1f) {
    for (int i = 0; i < frames; ++i) ps.Simulate(dt);
}

TEST(Particles, RateEmitsItsCountPerSecondAndBurstsFireOncePerCycle) {
    struct Case {
        const char* what;
        float rate;
        std::vector<ParticleBurst> bursts;
        bool loop;
        int frames;  // of 0.1 s
        size_t expected;
    };
    // At 3/s each 0.1 s frame adds 0.3 of a particle; the remainder must carry over to reach 3
    // after ten frames, as rounding down each frame would give 0. The looping bursts fire at 0,
    // 0.5, 1.0 and 1.5 s, giving 5 + 2 + 5 + 2 = 14; 19 frames stop at 1.9 s, before a third cycle
    // adds 5 more. The time 0.55 lies between two frames, so float rounding cannot decide those
    // cases.
    const Case cases[] = {
        {"rate 10/s for 1 s", 10.f, {}, false, 10, 10},
        {"rate 10/s stops with the cycle", 10.f, {}, false, 25, 10},
        {"rate 10/s looping for 2.5 s", 10.f, {}, true, 25, 25},
        {"rate 3/s carries fractions", 3.f, {}, true, 10, 3},
        {"burst at 0", 0.f, {{0.f, 7}}, false, 1, 7},
        {"burst at 0.55 not yet after 0.5 s", 0.f, {{0.55f, 7}}, false, 5, 0},
        {"burst at 0.55 after 0.6 s", 0.f, {{0.55f, 7}}, false, 6, 7},
        {"two bursts looping into the second cycle", 0.f, {{0.f, 5}, {0.5f, 2}}, true, 19, 14},
    };
    for (const Case& c : cases) {
        RenderTestWorld t;
        ParticleSystem* ps = MakeSystem(t.world);
        ps->rateOverTime = c.rate;
        ps->bursts = c.bursts;
        ps->loop = c.loop;
        ps->Play();
        Step(*ps, c.frames);
        EXPECT_EQ(ps->particleCount(), c.expected) << c.what;
    }
}

TEST(Particles, PlayOnAwakeStopClearAndTheEndOfAOneShot) {
    RenderTestWorld t;
    ParticleSystem* idle = MakeSystem(t.world, false);
    EXPECT_FALSE(idle->isPlaying());
    ParticleSystem* ps = MakeSystem(t.world, true);
    EXPECT_TRUE(ps->isPlaying());

    // The system is already playing, but no time has been simulated yet, so a burst set now for
    // time 0 still fires in the first step.
    ps->startLifetime = 0.5f;
    ps->bursts = {{0.f, 4}};
    ps->loop = false;
    Step(*ps, 1);
    EXPECT_EQ(ps->particleCount(), 4u);
    Step(*ps, 12);  // cycle over at 1 s; the particles died at 0.5 s
    EXPECT_EQ(ps->particleCount(), 0u);
    EXPECT_FALSE(ps->isPlaying()) << "a one-shot ends when its cycle and its particles are over";

    ps->Play();
    ps->rateOverTime = 10.f;
    Step(*ps, 3);
    EXPECT_TRUE(ps->isPlaying());
    const size_t live = ps->particleCount();
    // Play begins a new cycle: the burst at 0 gives 4 again, and 10/s over 0.3 s gives 3.
    EXPECT_EQ(live, 4u + 3u);
    ps->Stop();
    EXPECT_FALSE(ps->isPlaying());
    // The oldest particles are about 0.4 s old after this step, still under their 0.5 s lifetime,
    // so an unchanged count is down to Stop and not to ageing.
    Step(*ps, 1);
    EXPECT_EQ(ps->particleCount(), live) << "stopping ends emission; live particles play out";
    ps->Clear();
    EXPECT_EQ(ps->particleCount(), 0u);
}

TEST(Particles, StopAndClearReachChildSystems) {
    RenderTestWorld t;
    ParticleSystem* parent = MakeSystem(t.world, true);
    GameObject* childObject = t.world.CreateGameObject("Sparks", &parent->transform());
    auto* child = childObject->AddComponent<ParticleSystem>();
    child->startLifetime = 10.f;
    child->Emit(3);
    parent->Emit(2);
    // With both flags set, the call reaches the child and removes live particles, where the plain
    // Stop() leaves them to play out.
    parent->Stop(true, true);
    EXPECT_FALSE(child->isPlaying());
    EXPECT_EQ(child->particleCount(), 0u);
    EXPECT_EQ(parent->particleCount(), 0u);
}

TEST(Particles, ParticlesFallWithGravityAndColourFollowsTheGradient) {
    RenderTestWorld t;
    ParticleSystem* ps = MakeSystem(t.world);
    // Without start speed or spawn radius, gravity is the only thing that moves the particle. Play
    // is never called: emitted particles are simulated all the same.
    ps->startSpeed = 0.f;
    ps->gravityModifier = 1.f;
    ps->shapeRadius = 0.f;
    ps->colorOverLifetime = {{0.f, Color(1, 0, 0, 1)}, {0.5f, Color(0, 1, 0, 1)}, {1.f, Color(0, 0, 1, 0)}};
    ps->Emit(1);
    Step(*ps, 10);
    EXPECT_LT(ps->particles()[0].position.y, -4.f);
    // Halfway between the keys at 0 and 0.5, so red and green mix in equal parts.
    EXPECT_EQ(ps->ColorAt(0.25f), Color(0.5f, 0.5f, 0.f, 1.f));
    EXPECT_EQ(ps->ColorAt(1.f), Color(0, 0, 1, 0));
}

TEST(Particles, TheRenderSystemDrawsEachSystemAsOneBatchOfQuads) {
    RenderTestWorld t;
    ParticleSystem* a = MakeSystem(t.world);
    ParticleSystem* b = MakeSystem(t.world);
    b->transform().SetPosition({3, 0, 0});
    a->Emit(5);
    b->Emit(8);
    t.system.Draw();
    std::vector<uint32_t> triangles;
    for (const auto& r : t.backend.records()) {
        if (r.pass == DrawPass::Transparent) triangles.push_back(r.triangles);
    }
    // 5 + 8 = 13 particles, each a quad of two triangles, make 26 in a single record; separate
    // draws would list 10 and 16.
    EXPECT_EQ(triangles, (std::vector<uint32_t>{26})) << "same material and texture: one draw";
}

}  // namespace

namespace {

// Effects draw from their own stream: however many sparkles play, the game's draws (who wins a
// seeded run) stay what the seed makes them, and the sparkles themselves still follow the seed.
TEST(Particles, EffectsLeaveTheGamesRandomStreamAsTheSeedMadeIt) {
    auto positions = [](uint64_t seed) {
        Random::Seed(seed);
        World world;
        std::vector<Vector3> at;
        for (int i = 0; i < 3; ++i) {
            ParticleSystem* ps = MakeSystem(world);
            ps->shape = ParticleShape::Sphere;
            ps->shapeRadius = 2.f;
            ps->rateOverTime = 20.f;
            ps->Play();
            Step(*ps, 5);
            for (const Particle& p : ps->particles()) at.push_back(p.position);
        }
        return at;
    };
    const std::vector<Vector3> first = positions(41);
    ASSERT_FALSE(first.empty());
    // A fresh source with the same seed gives the expected sequence. This has to run before
    // positions is called again, since that reseeds the default stream; a single draw taken by the
    // effects would shift the comparison.
    RandomSource untouched(41);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(Random::Default().NextU64(), untouched.NextU64()) << i;
    EXPECT_EQ(positions(41), first) << "the same seed, the same sparkles";
    // Guards against effects that ignore the seed, which would pass the equality check as well.
    EXPECT_NE(positions(42), first);
}

}  // namespace
