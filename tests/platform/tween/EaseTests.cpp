// Ease curves: end points, a known value inside each curve, names for authored data.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/tween/Ease.h"

using namespace engine;

namespace {

// One row per curve. The midpoint tells an In curve from its Out partner, which the shared end
// points 0 and 1 cannot do.
struct EaseCase {
    Ease ease;
    float atHalf;  // f(0.5)
};

// f(0.5) of every curve, worked out by hand from its definition.
const EaseCase kEases[] = {
    {Ease::Linear, 0.5f},         {Ease::InSine, 0.2928932f},    {Ease::OutSine, 0.7071068f},
    {Ease::InOutSine, 0.5f},      {Ease::InQuad, 0.25f},         {Ease::OutQuad, 0.75f},
    {Ease::InOutQuad, 0.5f},      {Ease::InCubic, 0.125f},       {Ease::OutCubic, 0.875f},
    {Ease::InOutCubic, 0.5f},     {Ease::InQuart, 0.0625f},      {Ease::OutQuart, 0.9375f},
    {Ease::InOutQuart, 0.5f},     {Ease::InQuint, 0.03125f},     {Ease::OutQuint, 0.96875f},
    {Ease::InOutQuint, 0.5f},     {Ease::InExpo, 0.03125f},      {Ease::OutExpo, 0.96875f},
    {Ease::InOutExpo, 0.5f},      {Ease::InCirc, 0.1339746f},    {Ease::OutCirc, 0.8660254f},
    {Ease::InOutCirc, 0.5f},      {Ease::InBack, -0.0876975f},   {Ease::OutBack, 1.0876975f},
    {Ease::InOutBack, 0.5f},      {Ease::InElastic, -0.015625f}, {Ease::OutElastic, 1.015625f},
    {Ease::InOutElastic, 0.5f},   {Ease::InBounce, 0.234375f},   {Ease::OutBounce, 0.765625f},
    {Ease::InOutBounce, 0.5f},    {Ease::Flash, 0.5f},           {Ease::InFlash, 0.8535534f},
    {Ease::OutFlash, 0.1464466f}, {Ease::InOutFlash, 0.5f},
};

TEST(EaseTest, EveryCurveStartsAtZeroEndsAtOneAndHasItsKnownMidpoint) {
    // A new ease without a row stops the build. The assertion compares counts only, so a doubled
    // row in place of a missing one would still compile.
    static_assert(std::size(kEases) == EaseCount, "every ease needs a row");
    for (const EaseCase& c : kEases) {
        SCOPED_TRACE(std::string(EaseName(c.ease)));
        EXPECT_NEAR(EaseValue(c.ease, 0.f), 0.f, 1e-6f);
        EXPECT_NEAR(EaseValue(c.ease, 1.f), 1.f, 1e-6f);
        // InBack as an example: t * t * ((s + 1) * t - s) with the usual s = 1.70158 gives 0.25 *
        // (1.35079 - 1.70158) = -0.0876975. OutBack mirrors it as 1 minus that value.
        EXPECT_NEAR(EaseValue(c.ease, 0.5f), c.atHalf, 1e-5f);
    }
}

// The third argument is the number of legs between 0 and 1. With 2 the value is at 1 halfway and
// back at 0 at the end. An odd count such as 5 finishes on an upward leg, at 1.
TEST(EaseTest, FlashWithAnEvenCountEndsWhereItStarted) {
    EXPECT_NEAR(EaseValue(Ease::Flash, 1.f, 2.f), 0.f, 1e-6f);
    EXPECT_NEAR(EaseValue(Ease::Flash, 0.5f, 2.f), 1.f, 1e-6f);
    EXPECT_NEAR(EaseValue(Ease::Flash, 1.f, 5.f), 1.f, 1e-6f);
}

TEST(EaseTest, BackOvershootParameterChangesTheDip) {
    EXPECT_NEAR(EaseValue(Ease::InBack, 0.5f, 0.f), 0.125f, 1e-6f);  // no overshoot: plain cubic
    // A larger overshoot dips deeper: with 3 the value at 0.5 is 0.25 * (2 - 3) = -0.25, below the
    // default's -0.0877.
    EXPECT_LT(EaseValue(Ease::InBack, 0.5f, 3.f), EaseValue(Ease::InBack, 0.5f));
}

TEST(EaseTest, NamesRoundTripAndUnknownNamesAreRejected) {
    // The cast relies on the enum values running from 0 to EaseCount - 1 without gaps.
    for (int i = 0; i < EaseCount; ++i) {
        const Ease e = static_cast<Ease>(i);
        const auto back = EaseFromName(EaseName(e));
        ASSERT_TRUE(back.has_value()) << EaseName(e);
        EXPECT_EQ(*back, e);
    }
    EXPECT_EQ(EaseFromName("OutBack"), Ease::OutBack);
    // Lookup is exact: a misspelt name, a different case and an empty name all give no value
    // instead of a default curve.
    EXPECT_FALSE(EaseFromName("OutBak").has_value());
    EXPECT_FALSE(EaseFromName("outback").has_value());
    EXPECT_FALSE(EaseFromName("").has_value());
}

}  // namespace
