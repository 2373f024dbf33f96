// Tests for RandomSource and Random: pinned output for fixed seeds (so a seed means the same run
// everywhere and forever), equal streams for equal seeds, and the bounds of every range mapping,
// including the exact ends of the inclusive float ranges.
#include "platform/runtime/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <set>
#include <vector>

namespace engine {
namespace {

// Reference values computed with an independent implementation of SplitMix64 + xoshiro256**
// and of the multiply-and-reject range mapping.
TEST(RandomSource, OutputIsPinnedForFixedSeeds) {
    // Seed 0 is usable because SplitMix64 expands it to a state that is not all zero, which
    // xoshiro256** requires.
    RandomSource zero(0);
    EXPECT_EQ(zero.NextU64(), 0x99ec5f36cb75f2b4ULL);
    EXPECT_EQ(zero.NextU64(), 0xbf6e1f784956452aULL);
    EXPECT_EQ(zero.NextU64(), 0x1a5f849d4933e6e0ULL);

    RandomSource other(12345);
    EXPECT_EQ(other.NextU64(), 0xbe6a36374160d49bULL);

    RandomSource ints(42);
    std::vector<int> drawn;
    for (int i = 0; i < 10; ++i) drawn.push_back(ints.Range(0, 100));
    EXPECT_EQ(drawn, (std::vector<int>{8, 37, 68, 92, 99, 76, 71, 85, 76, 58}));

    RandomSource wide(42);
    // The width of this range is 2^32 - 1, too large for an int, so the mapping must compute it in
    // a wider or unsigned type.
    EXPECT_EQ(wide.Range(INT_MIN, INT_MAX), -1787294931);
    EXPECT_EQ(wide.Range(INT_MIN, INT_MAX), -519775867);

    RandomSource values(7);
    // Value() yields multiples of 2^-24 (16777216 is 2^24). Each k below 2^24 is exact as a float,
    // so the comparison can be exact too; the first is 11753723 / 16777216, about 0.70.
    for (int k : {11753723, 4676669, 14086612, 16460089})
        EXPECT_EQ(values.Value(), static_cast<float>(k) / 16777216.0f);
}

TEST(RandomSource, SameSeedSameStreamAndReseedingRestartsIt) {
    RandomSource a(2024), b(2024), c(2025);
    bool differsFromOtherSeed = false;
    for (int i = 0; i < 1000; ++i) {
        const uint64_t va = a.NextU64();
        ASSERT_EQ(va, b.NextU64()) << "draw " << i;
        // One differing draw is enough, as single draws may coincide. The |= does not
        // short-circuit, so c advances on every pass and stays in step with a and b.
        differsFromOtherSeed |= va != c.NextU64();
    }
    EXPECT_TRUE(differsFromOtherSeed);

    // After 1000 draws, Seed must drop the old state completely and match a newly built source.
    a.Seed(99);
    RandomSource fresh(99);
    EXPECT_EQ(a.GetSeed(), 99u);
    // Mixing the kinds of draw also checks how much of the stream each one uses: a call that took
    // a different amount would put the later pairs out of step.
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(a.Range(-5.f, 5.f), fresh.Range(-5.f, 5.f));
        EXPECT_EQ(a.InsideUnitCircle(), fresh.InsideUnitCircle());
        EXPECT_EQ(a.OnUnitSphere(), fresh.OnUnitSphere());
    }
}

TEST(RandomSource, ForkIsReproducibleAndDiffersFromItsParent) {
    RandomSource parentA(5), parentB(5);
    RandomSource childA = parentA.Fork();
    RandomSource childB = parentB.Fork();
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        const uint64_t v = childA.NextU64();
        ASSERT_EQ(v, childB.NextU64());
        // parentA is read after the fork, so this compares the child with what its parent goes on
        // to produce.
        differs |= v != parentA.NextU64();
    }
    EXPECT_TRUE(differs);
}

TEST(Random, DefaultStreamFollowsSeed) {
    // The default stream is shared by the process; seeding it first makes the result independent
    // of what ran before.
    Random::Seed(77);
    RandomSource reference(77);
    EXPECT_EQ(Random::GetSeed(), 77u);
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(Random::Range(0, 1000), reference.Range(0, 1000));
        EXPECT_EQ(Random::Value(), reference.Value());
    }
}

TEST(RandomSource, IntRangeEdgeCases) {
    // The upper end is excluded, and an empty or reversed range gives min: {5, 3} yields 5 and
    // {INT_MAX, INT_MIN} yields INT_MAX.
    const struct {
        int min, max;
    } cases[] = {
        {5, 5},
        {5, 3},
        {0, 1},
        {-3, 3},
        {-10, -7},
        {INT_MIN, INT_MIN},
        {INT_MAX, INT_MIN},
        {INT_MAX - 1, INT_MAX},
        {INT_MIN, INT_MIN + 2},
        {INT_MIN, INT_MAX},
        {0, INT_MAX},
    };
    RandomSource rng(1);
    for (const auto& c : cases) {
        for (int i = 0; i < 2000; ++i) {
            const int v = rng.Range(c.min, c.max);
            if (c.max <= c.min) {
                ASSERT_EQ(v, c.min) << c.min << ", " << c.max;
            } else {
                ASSERT_GE(v, c.min) << c.min << ", " << c.max;
                ASSERT_LT(v, c.max) << c.min << ", " << c.max;
            }
        }
    }
}

TEST(RandomSource, SmallIntRangeHitsEveryValue) {
    RandomSource rng(3);
    std::set<int> seen;
    // 3 is excluded, leaving five values. With 1000 draws a gap is practically impossible, and the
    // fixed seed makes the outcome the same on each run.
    for (int i = 0; i < 1000; ++i) seen.insert(rng.Range(-2, 3));
    EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));
}

TEST(RandomSource, FloatRangeStaysWithinInclusiveBounds) {
    // Includes reversed ends, equal ends, two neighbouring floats near 0.1, and a range whose
    // width of 6.8e38 is beyond the largest float.
    const struct {
        float min, max;
    } cases[] = {
        {0.f, 1.f},        {-1.f, 1.f},         {2.f, 2.f},          {5.f, 2.f},
        {-1e-30f, 1e-30f}, {-3.4e38f, 3.4e38f}, {0.1f, 0.10000001f}, {1000.f, 1000.5f},
    };
    RandomSource rng(11);
    for (const auto& c : cases) {
        // Sorts the ends, so the same bounds hold for the reversed pair {5, 2}.
        const float lo = std::fmin(c.min, c.max), hi = std::fmax(c.min, c.max);
        bool varied = false;
        const float first = rng.Range(c.min, c.max);
        for (int i = 0; i < 2000; ++i) {
            const float v = rng.Range(c.min, c.max);
            ASSERT_GE(v, lo) << c.min << ", " << c.max;
            ASSERT_LE(v, hi) << c.min << ", " << c.max;
            varied |= v != first;
        }
        // Equal ends must give a constant. Between the two neighbouring floats, both must turn up,
        // or varied would stay false.
        EXPECT_EQ(varied, lo != hi) << c.min << ", " << c.max;
    }
}

// The seeds were found by search: their first draw is the lowest / highest Value().
TEST(RandomSource, FloatRangeReachesBothEnds) {
    constexpr uint64_t FirstValueZero = 15115159;
    constexpr uint64_t FirstValueOne = 8280086;
    EXPECT_EQ(RandomSource(FirstValueZero).Value(), 0.0f);
    EXPECT_EQ(RandomSource(FirstValueOne).Value(), 1.0f);
    EXPECT_EQ(RandomSource(FirstValueZero).Range(2.5f, 7.25f), 2.5f);
    EXPECT_EQ(RandomSource(FirstValueOne).Range(2.5f, 7.25f), 7.25f);
    // Computing max - min in float would give infinity here, yet the upper end must come out
    // exactly.
    EXPECT_EQ(RandomSource(FirstValueOne).Range(-3.4e38f, 3.4e38f), 3.4e38f);
}

TEST(RandomSource, ValueIsInUnitInterval) {
    RandomSource rng(13);
    for (int i = 0; i < 5000; ++i) {
        const float v = rng.Value();
        ASSERT_GE(v, 0.f);
        ASSERT_LE(v, 1.f);
    }
}

TEST(RandomSource, PointsLieInsideOrOnTheUnitShapes) {
    RandomSource rng(17);
    std::set<int> circleQuadrants, sphereOctants;
    for (int i = 0; i < 2000; ++i) {
        const glm::vec2 c = rng.InsideUnitCircle();
        ASSERT_LE(glm::dot(c, c), 1.f);
        // Numbers the quadrant by the signs, 1 for a negative x plus 2 for a negative y, giving 0
        // to 3. The sphere adds 4 for a negative z, so x < 0, y >= 0, z < 0 is 5.
        circleQuadrants.insert((c.x < 0) + 2 * (c.y < 0));

        const glm::vec3 b = rng.InsideUnitSphere();
        ASSERT_LE(glm::dot(b, b), 1.f);

        const glm::vec3 s = rng.OnUnitSphere();
        // A length can miss 1 by rounding, hence the tolerance; the filled shapes above must not
        // pass 1 at all.
        ASSERT_NEAR(glm::length(s), 1.f, 1e-6f);
        sphereOctants.insert((s.x < 0) + 2 * (s.y < 0) + 4 * (s.z < 0));
    }
    EXPECT_EQ(circleQuadrants.size(), 4u);
    EXPECT_EQ(sphereOctants.size(), 8u);
}

}  // namespace
}  // namespace engine
