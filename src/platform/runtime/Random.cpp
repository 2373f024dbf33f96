// RandomSource and Random: xoshiro256** (Blackman and Vigna) for the bits, SplitMix64 to spread a
// 64-bit seed over its 256-bit state, and Lemire's multiply-and-reject to map bits onto ranges
// without bias. Changing any of these changes every seeded run, so the tests pin their output.
#include "platform/runtime/Random.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace engine {

namespace {

uint64_t SplitMix64(uint64_t& state) {
    uint64_t z = (state += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

constexpr uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

constexpr uint32_t ValueSteps = 1u << 24;  // a float holds every multiple of 2^-24 in [0, 1] exactly

uint64_t ClockSeed() {
    const auto wall = static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    const auto mono = static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    return wall ^ Rotl(mono, 32);
}

}  // namespace

void RandomSource::Seed(uint64_t seed) {
    _seed = seed;
    // SplitMix64 is a bijection of its counter, so the four words are never all zero, the one
    // state xoshiro cannot leave.
    uint64_t sm = seed;
    for (uint64_t& word : _state) word = SplitMix64(sm);
}

uint64_t RandomSource::NextU64() {
    const uint64_t result = Rotl(_state[1] * 5, 7) * 9;
    const uint64_t t = _state[1] << 17;
    _state[2] ^= _state[0];
    _state[3] ^= _state[1];
    _state[1] ^= _state[2];
    _state[0] ^= _state[3];
    _state[2] ^= t;
    _state[3] = Rotl(_state[3], 45);
    return result;
}

uint32_t RandomSource::Below(uint64_t span) {
    // span is in [1, 2^32]; x * span < 2^64. The high word is uniform once the low word is not
    // among the (2^32 mod span) values that would over-represent some results.
    uint64_t m = static_cast<uint64_t>(NextU32()) * span;
    uint32_t low = static_cast<uint32_t>(m);
    if (low < span) {
        const uint64_t threshold = ((uint64_t{1} << 32) - span) % span;
        while (low < threshold) {
            m = static_cast<uint64_t>(NextU32()) * span;
            low = static_cast<uint32_t>(m);
        }
    }
    return static_cast<uint32_t>(m >> 32);
}

int RandomSource::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(static_cast<int64_t>(minInclusive) + Below(span));
}

float RandomSource::Value() {
    return static_cast<float>(Below(uint64_t{ValueSteps} + 1)) * (1.0f / static_cast<float>(ValueSteps));
}

float RandomSource::Range(float min, float max) {
    const double v = Value();
    // The weighted sum gives exactly min at v = 0 and exactly max at v = 1; double keeps
    // max - min from overflowing and the result within the bounds after rounding to float.
    const float r = static_cast<float>((1.0 - v) * static_cast<double>(min) + v * static_cast<double>(max));
    return std::clamp(r, std::min(min, max), std::max(min, max));
}

float RandomSource::Signed() { return Range(-1.0f, 1.0f); }

glm::vec2 RandomSource::InsideUnitCircle() {
    for (;;) {
        const glm::vec2 p(Signed(), Signed());
        if (p.x * p.x + p.y * p.y <= 1.0f) return p;
    }
}

glm::vec3 RandomSource::InsideUnitSphere() {
    for (;;) {
        const glm::vec3 p(Signed(), Signed(), Signed());
        if (p.x * p.x + p.y * p.y + p.z * p.z <= 1.0f) return p;
    }
}

glm::vec3 RandomSource::OnUnitSphere() {
    for (;;) {
        const glm::vec3 p(Signed(), Signed(), Signed());
        const float lengthSquared = p.x * p.x + p.y * p.y + p.z * p.z;
        // Points near the centre would lose their direction to rounding when scaled up.
        if (lengthSquared > 1e-6f && lengthSquared <= 1.0f) return p / std::sqrt(lengthSquared);
    }
}

RandomSource RandomSource::Fork() { return RandomSource(NextU64()); }

RandomSource& Random::Default() {
    static RandomSource source(ClockSeed());
    return source;
}

RandomSource& Random::Effects() {
    static RandomSource source(EffectsSeed(Default().GetSeed()));
    return source;
}

}  // namespace engine
