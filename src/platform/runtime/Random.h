// RandomSource: a seeded stream of random numbers (xoshiro256**, seeded through SplitMix64), and
// Random, the game-wide default stream. Everything random in the game draws from Random or from a
// RandomSource it owns (ideally made with Random::Fork(), so that --seed reproduces it too).
//
// The same seed gives the same values on every run, compiler and platform: the generator and
// every mapping onto ranges are our own integer code (no std:: distributions, whose results differ
// between standard libraries); float results are computed in plain IEEE-754 arithmetic.
// Range semantics follow Unity: Range(int, int) excludes max and returns min when max <= min;
// Range(float, float) and Value() include both ends.
// Not thread-safe: each thread that needs randomness owns its RandomSource.
#pragma once

#include <glm/glm.hpp>

#include <array>
#include <cstdint>

namespace engine {

class RandomSource {
public:
    explicit RandomSource(uint64_t seed = 0) { Seed(seed); }

    void Seed(uint64_t seed);
    // The value given to the last Seed (or to the constructor).
    uint64_t GetSeed() const { return _seed; }

    uint64_t NextU64();
    uint32_t NextU32() { return static_cast<uint32_t>(NextU64() >> 32); }

    // Uniform in [minInclusive, maxExclusive); minInclusive when maxExclusive <= minInclusive.
    int Range(int minInclusive, int maxExclusive);
    // Uniform in [min, max], both ends reachable; the arguments may come in either order.
    float Range(float min, float max);
    // Uniform in [0, 1], both ends reachable (a multiple of 2^-24).
    float Value();

    // Uniform over the disc of radius 1 (boundary included).
    glm::vec2 InsideUnitCircle();
    // Uniform over the ball of radius 1 (boundary included).
    glm::vec3 InsideUnitSphere();
    // Uniform over the sphere of radius 1; length 1 up to float rounding.
    glm::vec3 OnUnitSphere();

    // A new stream seeded from this one: independent of it, and reproducible from this one's seed.
    RandomSource Fork();

private:
    // Uniform in [0, span), span >= 1, without modulo bias.
    uint32_t Below(uint64_t span);
    float Signed();  // uniform in [-1, 1]

    std::array<uint64_t, 4> _state{};
    uint64_t _seed = 0;
};

// The default stream. Seeded from the clock at start-up; the app calls Seed when --seed is given
// and can log GetSeed() so that any run can be replayed. Effects() is a second stream, seeded
// with it, for what only shows (particles): how many sparkles a level has must not change what
// the game's own draws give, and so who wins a seeded run.
class Random {
public:
    static RandomSource& Default();
    static RandomSource& Effects();

    static void Seed(uint64_t seed) {
        Default().Seed(seed);
        Effects().Seed(EffectsSeed(seed));
    }
    static uint64_t GetSeed() { return Default().GetSeed(); }
    static int Range(int minInclusive, int maxExclusive) { return Default().Range(minInclusive, maxExclusive); }
    static float Range(float min, float max) { return Default().Range(min, max); }
    static float Value() { return Default().Value(); }
    static glm::vec2 InsideUnitCircle() { return Default().InsideUnitCircle(); }
    static glm::vec3 InsideUnitSphere() { return Default().InsideUnitSphere(); }
    static glm::vec3 OnUnitSphere() { return Default().OnUnitSphere(); }
    static RandomSource Fork() { return Default().Fork(); }

private:
    static constexpr uint64_t EffectsSeed(uint64_t seed) { return seed ^ 0x9e3779b97f4a7c15ull; }
};

}  // namespace engine
