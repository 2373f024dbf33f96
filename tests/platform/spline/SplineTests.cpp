// Spline: lengths, evaluation by arc length, projection, travel, point access in both spaces,
// lazy rebaking on point and transform changes, and degenerate input.
#include <gtest/gtest.h>

#include <numbers>

#include "SplineTestUtil.h"

using namespace engine;
using namespace spline_test;

namespace {

using SplineTest = SplineWorldTest;

// One row of the length table. The points are in the spline's local space, and name is streamed
// into the failure message so that a failing row can be told apart.
struct LengthCase {
    const char* name;
    SplineType type;
    bool closed;
    std::vector<SplinePoint> points;
    float length;
    float tolerance;
};

// The rows share one spline, so type, closed flag and points are all written for every row and
// nothing carries over from the row before. The road stays unmoved here, so lengths measured from
// local points can be compared directly.
TEST_F(SplineTest, LengthMatchesKnownShapes) {
    // Quarter circle of radius 10 from (10,0,0) to (0,0,10) with the usual 0.5523 handle factor.
    const float k = 10.f * 0.5522847f;
    // The arguments are position, incoming handle and outgoing handle, and the handles are
    // absolute positions, not offsets. With k = 5.522847 the curve leaves (10,0,0) towards
    // (10,0,5.52) and reaches (0,0,10) from (5.52,0,10).
    SplinePoint arcStart(Vector3(10, 0, 0), Vector3(10, 0, -k), Vector3(10, 0, k));
    SplinePoint arcEnd(Vector3(0, 0, 10), Vector3(k, 0, 10), Vector3(-k, 0, 10));
    // Expected lengths are sums of plain distances: 10 + 20 = 30 for the uneven bezier, and 4 * 10
    // = 40 for the square, which would be 30 without its closing side. The quarter circle expects
    // a quarter of 2 * pi * 10, about 15.708. Its tolerance is wider than the others because a
    // cubic bezier can only approximate a circle.
    const std::vector<LengthCase> cases = {
        {"bezier, handles on the points, uneven spacing",
         SplineType::Bezier,
         false,
         {Corner(0, 0, 0), Corner(0, 0, 10), Corner(0, 0, 30)},
         30.f,
         1e-3f},
        {"bezier, handles on thirds",
         SplineType::Bezier,
         false,
         {SplinePoint({0, 0, 0}, {0, 0, 0}, {0, 0, 2}), SplinePoint({0, 0, 6}, {0, 0, 4}, {0, 0, 6})},
         6.f,
         1e-3f},
        {"catmull-rom through unevenly spaced collinear points",
         SplineType::CatmullRom,
         false,
         {Corner(0, 0, 0), Corner(0, 0, 1), Corner(0, 0, 10), Corner(0, 0, 12)},
         12.f,
         1e-3f},
        {"linear L shape",
         SplineType::Linear,
         false,
         {Corner(0, 0, 0), Corner(10, 0, 0), Corner(10, 0, 10)},
         20.f,
         1e-3f},
        {"closed linear square",
         SplineType::Linear,
         true,
         {Corner(0, 0, 0), Corner(10, 0, 0), Corner(10, 0, 10), Corner(0, 0, 10)},
         40.f,
         1e-3f},
        {"bezier quarter circle",
         SplineType::Bezier,
         false,
         {arcStart, arcEnd},
         static_cast<float>(std::numbers::pi * 5.0),
         0.02f},
    };
    for (const LengthCase& c : cases) {
        spline->SetType(c.type);
        spline->SetClosed(c.closed);
        spline->SetPoints(c.points, SplineSpace::Local);
        EXPECT_NEAR(spline->CalculateLength(), c.length, c.tolerance) << c.name;
    }
}

// The two segments are 10 and 20 long, so equal steps in percent and equal steps in points
// disagree, which is what tells the two apart. Half of 30 is z = 15, while halfway by point index
// would be point 1 at z = 10.
TEST_F(SplineTest, EvaluateIsByArcLengthWithEndpointsOnTheFirstAndLastPoints) {
    spline->SetPoints({Corner(0, 0, 0), Corner(0, 0, 10), Corner(0, 0, 30)}, SplineSpace::Local);
    ExpectNear(spline->EvaluatePosition(0.0), Vector3(0, 0, 0), 1e-4f, "start");
    ExpectNear(spline->EvaluatePosition(1.0), Vector3(0, 0, 30), 1e-4f, "end");
    const SplineSample mid = spline->Evaluate(0.5);
    ExpectNear(mid.position, Vector3(0, 0, 15), 1e-3f, "halfway by length, not by point");
    ExpectNear(mid.forward, Vec3::Forward, 1e-4f, "forward");
    ExpectNear(mid.right, Vec3::Right, 1e-4f, "right");
    ExpectNear(mid.up, Vec3::Up, 1e-4f, "up");
    // The sample hands back the percent it was asked for, and the last point sits at exactly 1, so
    // both are compared as doubles. Point 1 lies at 10 / 30 and gets a tolerance because its
    // percent comes from measured lengths.
    EXPECT_DOUBLE_EQ(mid.percent, 0.5);
    EXPECT_NEAR(spline->GetPointPercent(1), 1.0 / 3.0, 1e-5);
    EXPECT_DOUBLE_EQ(spline->GetPointPercent(2), 1.0);
    ExpectNear(spline->EvaluatePosition(-3.0), Vector3(0, 0, 0), 1e-4f, "below 0 clamps");
    ExpectNear(spline->EvaluatePosition(7.0), Vector3(0, 0, 30), 1e-4f, "above 1 clamps");

    // The rotation must agree with the frame it is built from: turning the forward axis by it
    // gives the sample's own forward, which is +z on this spline.
    const Quaternion q = mid.rotation();
    ExpectNear(q * Vec3::Forward, Vec3::Forward, 1e-4f, "rotation looks along forward");
}

// The circle is centred on the origin, so two facts can be checked without knowing the curve's
// formula: each position has length 10, and forward is perpendicular to the position vector. The
// tolerances leave room for the bezier not being a true circle.
TEST_F(SplineTest, EvaluateStaysOnTheCurveAndFollowsItsNormals) {
    const float k = 10.f * 0.5522847f;
    SplinePoint a(Vector3(10, 0, 0), Vector3(10, 0, -k), Vector3(10, 0, k));
    SplinePoint b(Vector3(0, 0, 10), Vector3(k, 0, 10), Vector3(-k, 0, 10));
    // The curve arrives at b heading along -x, and this normal has no x part, so it is already
    // perpendicular to forward. The sampled up at the end therefore equals the normal, whose y is
    // sqrt(0.5), about 0.707.
    b.normal = glm::normalize(Vector3(0.f, 1.f, 1.f));  // banked towards the end
    b.size = 3.f;
    spline->SetPoints({a, b}, SplineSpace::Local);
    for (double p : {0.1, 0.33, 0.5, 0.9}) {
        const SplineSample s = spline->Evaluate(p);
        EXPECT_NEAR(glm::length(s.position), 10.f, 0.03f) << "on the circle at " << p;
        EXPECT_NEAR(glm::dot(s.forward, glm::normalize(s.position)), 0.f, 0.01f) << "tangent to the circle at " << p;
        // Right and up must stay perpendicular to forward between the points too, where the normal
        // is a blend of the two ends and need not be perpendicular by itself.
        EXPECT_NEAR(glm::dot(s.right, s.forward), 0.f, 1e-4f);
        EXPECT_NEAR(glm::dot(s.up, s.forward), 0.f, 1e-4f);
        EXPECT_NEAR(glm::length(s.right), 1.f, 1e-4f);
    }
    EXPECT_NEAR(spline->Evaluate(1.0).up.y, std::sqrt(0.5f), 1e-3f);
    // Size is blended along the segment: the expected 2 lies halfway between b's 3 and the 1 that
    // a has without being given a size.
    EXPECT_NEAR(spline->Evaluate(0.5).size, 2.f, 0.1f);
}

// The spline is a straight line along +z, so the nearest point has the query's own z, clamped to
// the allowed range, and right is +x. For (-2,1,6) that gives z = 6, percent 6 / 30 = 0.2 and a
// query on the left.
TEST_F(SplineTest, ProjectFindsTheNearestPointWithItsSideAndPercent) {
    spline->SetPoints({Corner(0, 0, 0), Corner(0, 0, 10), Corner(0, 0, 30)}, SplineSpace::Local);
    struct Case {
        Vector3 point;
        double from, to;
        Vector3 position;
        double percent;
        // Zero means the side is not checked. It does not claim that the point lies on the line:
        // the range rows have x = 1.
        float side;  // sign of (point - position) . right
    };
    // Percent is measured on the whole spline even when the range is clipped, so a query past the
    // end of 0 to 0.5 reports 0.5, not 1. In the last row the range 1 to 0.25 works as 0.25 to 1:
    // z = 3 would be percent 0.1, so it is held at 0.25, which is z = 7.5.
    const Case cases[] = {
        {{2, 0, 15}, 0, 1, {0, 0, 15}, 0.5, 1.f},
        {{-2, 1, 6}, 0, 1, {0, 0, 6}, 0.2, -1.f},
        {{3, 0, -5}, 0, 1, {0, 0, 0}, 0.0, 1.f},
        {{0, 0, 50}, 0, 1, {0, 0, 30}, 1.0, 0.f},
        {{1, 0, 25}, 0, 0.5, {0, 0, 15}, 0.5, 0.f},  // beyond the range: its end
        {{1, 0, 3}, 0.5, 1, {0, 0, 15}, 0.5, 0.f},
        {{1, 0, 3}, 1, 0.25, {0, 0, 7.5f}, 0.25, 0.f},  // range given backwards
    };
    for (const Case& c : cases) {
        const SplineSample s = spline->Project(c.point, c.from, c.to);
        ExpectNear(s.position, c.position, 1e-3f, "position");
        EXPECT_NEAR(s.percent, c.percent, 1e-4) << c.point.x << "," << c.point.z;
        if (c.side != 0.f) {
            // Multiplying by the expected sign makes one comparison serve both sides. For the
            // second row the dot product is -2, times -1 gives 2, which passes.
            EXPECT_GT(glm::dot(c.point - s.position, s.right) * c.side, 0.f);
        }
    }
}

// Both legs are candidates at z = 10, so the result has to come from comparing distances: x = 4 is
// 4 away from the outgoing leg and 6 from the other, and x = 6 is the mirror case. The position
// tolerance of 1 allows for the bend of a Catmull-Rom curve beside its points.
TEST_F(SplineTest, ProjectOnACurvePicksTheNearerBranch) {
    // A U turn: out along +z at x = 0, back along -z at x = 10.
    spline->SetType(SplineType::CatmullRom);
    spline->SetPoints({Corner(0, 0, 0), Corner(0, 0, 20), Corner(5, 0, 25), Corner(10, 0, 20), Corner(10, 0, 0)},
                      SplineSpace::Local);
    const SplineSample out = spline->Project(Vector3(4, 0, 10));
    const SplineSample back = spline->Project(Vector3(6, 0, 10));
    EXPECT_NEAR(out.position.x, 0.f, 1.f);
    EXPECT_NEAR(back.position.x, 10.f, 1.f);
    // The turn is symmetric about x = 5, so its tip is at half the length, and the percent alone
    // shows which leg was chosen.
    EXPECT_LT(out.percent, 0.5);
    EXPECT_GT(back.percent, 0.5);
    // The U turns right, so both points lie on the right of the road, going out and coming back.
    EXPECT_GT(glm::dot(Vector3(4, 0, 10) - out.position, out.right), 0.f);
    // On the way back forward is -z and right is -x, so a query at x = 6 beside the leg at x = 10
    // gives about (6 - 10) * -1 = 4, which is positive.
    EXPECT_GT(glm::dot(Vector3(6, 0, 10) - back.position, back.right), 0.f);
    ExpectNear(spline->EvaluatePosition(out.percent), out.position, 1e-3f, "projection agrees with Evaluate");
}

TEST_F(SplineTest, ProjectIsNeverFartherThanAnyEvaluatedPoint) {
    // A winding road that passes close to itself, with a clipped range: skipping far segments
    // must never skip the nearest one.
    std::vector<SplinePoint> points;
    // The x values swing between about -8 and 8 while z climbs by 3 per point, so neighbouring
    // bends lie close together and many queries have several near candidates.
    for (int i = 0; i < 12; ++i) {
        const float a = static_cast<float>(i) * 1.3f;
        points.push_back(
            Smooth(Vector3(8.f * std::sin(a), 0.f, 3.f * static_cast<float>(i)), Vector3(3.f * std::cos(a), 0.f, 1.f)));
    }
    spline->SetPoints(points, SplineSpace::Local);
    for (auto [from, to] : {std::pair{0.0, 1.0}, std::pair{0.2, 0.7}}) {
        for (float x = -10.f; x <= 10.f; x += 5.f) {
            for (float z = -2.f; z <= 36.f; z += 4.f) {
                const Vector3 q(x, 1.f, z);
                // The check is one-sided. The sweep looks at 1001 fixed percents and can miss the
                // true minimum by a little, so a projection nearer than the sweep is correct, and
                // one farther away by more than the tolerance means that a nearer stretch was
                // missed.
                const float projected = glm::length(q - spline->Project(q, from, to).position);
                float swept = 1e9f;
                for (int i = 0; i <= 1000; ++i) {
                    // The sweep covers just the clipped range, because points outside it are not
                    // allowed as answers. For 0.2 to 0.7, i = 500 samples percent 0.45.
                    const double p = from + (to - from) * i / 1000.0;
                    swept = std::min(swept, glm::length(q - spline->EvaluatePosition(p)));
                }
                EXPECT_LE(projected, swept + 1e-3f) << x << "," << z << " in [" << from << ", " << to << "]";
            }
        }
    }
}

// Percent times the total of 30 gives distance: 0.25 to 0.75 is 15 in either order, since a length
// has no sign. Travel converts the other way, so 3 units back from 0.5 is 0.5 - 3 / 30 = 0.4.
TEST_F(SplineTest, CalculateLengthAndTravelWorkInPercentOfLength) {
    spline->SetPoints({Corner(0, 0, 0), Corner(0, 0, 10), Corner(0, 0, 30)}, SplineSpace::Local);
    EXPECT_NEAR(spline->CalculateLength(0.25, 0.75), 15.f, 1e-3f);
    EXPECT_NEAR(spline->CalculateLength(0.75, 0.25), 15.f, 1e-3f);
    EXPECT_NEAR(spline->CalculateLength(0.0, spline->GetPointPercent(1)), 10.f, 1e-3f);
    EXPECT_NEAR(spline->Travel(0.0, 15.f), 0.5, 1e-6);
    EXPECT_NEAR(spline->Travel(0.5, 3.f, SplineDirection::Backward), 0.4, 1e-6);
    // Travel past an end stops exactly on it, with no wrap and no overshoot, in both directions.
    EXPECT_DOUBLE_EQ(spline->Travel(0.9, 100.f), 1.0);
    EXPECT_DOUBLE_EQ(spline->Travel(0.1, 100.f, SplineDirection::Backward), 0.0);
}

TEST_F(SplineTest, PointsReadAndWriteInWorldAndLocalSpace) {
    road->transform().SetPosition(Vector3(100, 0, 0));
    // With this pose a local point (x, y, z) lands at world (100 + z, y, -x). The expected values
    // below follow from it: local (0,0,10) becomes (110,0,0), and world (100,0,20) becomes local
    // (-20,0,0).
    road->transform().SetEulerAngles(Vector3(0, 90, 0));  // local +z faces world +x, local +x world -z
    spline->SetPoints({Corner(0, 0, 0), Corner(0, 0, 10)}, SplineSpace::Local);
    // This snapshot is written back further down. Its name hides the fixture's World for the rest
    // of the test.
    const std::vector<SplinePoint> world = spline->GetPoints(SplineSpace::World);
    ASSERT_EQ(world.size(), 2u);
    ExpectNear(world[1].position, Vector3(110, 0, 0), 1e-4f, "world point");
    ExpectNear(world[1].tangent2, Vector3(110, 0, 0), 1e-4f, "world handle");
    ExpectNear(spline->EvaluatePosition(1.0), Vector3(110, 0, 0), 1e-3f, "evaluation is in world space");

    // Moving a point carries its handles by the same offset. This point's handles sit on the
    // point, so they must still sit on it afterwards.
    spline->SetPointPosition(1, Vector3(100, 0, 20), SplineSpace::World);
    ExpectNear(spline->GetPoint(1, SplineSpace::Local).position, Vector3(-20, 0, 0), 1e-3f, "world set, local read");
    ExpectNear(spline->GetPoint(1, SplineSpace::Local).tangent, Vector3(-20, 0, 0), 1e-3f, "handles move along");
    // Handles are passed as absolute world positions. World (100,0,5) is 5 along +z from the road,
    // which is local (-5,0,0).
    spline->SetPointTangents(0, Vector3(100, 0, 0), Vector3(100, 0, 5), SplineSpace::World);
    ExpectNear(spline->GetPoint(0, SplineSpace::Local).tangent2, Vector3(-5, 0, 0), 1e-3f, "tangent set in world");

    // Writing the world snapshot replaces the edits made since it was taken, so point 1 is back at
    // local (0,0,10).
    spline->SetPoints(world, SplineSpace::World);
    ExpectNear(spline->GetPoint(1, SplineSpace::Local).position, Vector3(0, 0, 10), 1e-3f, "round trip");

    // Out-of-range access is reported and harmless.
    spline->SetPoint(7, Corner(1, 1, 1));
    // An index past the end must not grow the list, and asking for the percent of a missing point
    // gives 0.
    EXPECT_EQ(spline->pointCount(), 2u);
    EXPECT_DOUBLE_EQ(spline->GetPointPercent(7), 0.0);
}

// The version number stands for the baked state: equal numbers mean nothing was rebuilt. Changes
// are checked with greater-than, so the test does not depend on how many rebuilds one change
// causes.
TEST_F(SplineTest, RebakesWhenPointsOrTheTransformChangeAndOnlyThen) {
    spline->SetPoints({Corner(0, 0, 0), Corner(0, 0, 10)}, SplineSpace::Local);
    const uint64_t v1 = spline->version();
    EXPECT_EQ(spline->version(), v1) << "queries alone do not rebake";
    spline->Evaluate(0.5);
    EXPECT_EQ(spline->version(), v1);

    // Nothing tells the spline about the move. The next query has to notice the changed transform
    // by itself and rebake before it answers.
    road->transform().SetPosition(Vector3(0, 5, 0));
    ExpectNear(spline->EvaluatePosition(0.0), Vector3(0, 5, 0), 1e-4f, "moved with its object");
    const uint64_t v2 = spline->version();
    EXPECT_GT(v2, v1);

    GameObject* parent = world.CreateGameObject("Level");
    // The parent is still at the origin when the road is attached, so the road stays at (0,5,0).
    // Moving the parent then changes the road's world position without a write to the road's own
    // transform, which is the case a check of the local values alone would miss.
    road->transform().SetParent(&parent->transform(), false);
    parent->transform().SetPosition(Vector3(0, 0, 50));
    ExpectNear(spline->EvaluatePosition(0.0), Vector3(0, 5, 50), 1e-4f, "moved with an ancestor");
    EXPECT_GT(spline->version(), v2);

    // An edit of a single point must also invalidate the baked length, which goes from 10 to 20.
    spline->SetPointPosition(1, Vector3(0, 0, 20), SplineSpace::Local);
    EXPECT_NEAR(spline->CalculateLength(), 20.f, 1e-3f);
}

TEST_F(SplineTest, ZeroLengthSegmentsAndDegenerateSplinesGiveFiniteSamples) {
    // The shapes cover a zero-length segment at the start and in the middle, two points in one
    // place, a single point and no points at all. A direction found by normalising a zero vector
    // would turn into NaN here.
    const std::vector<std::vector<SplinePoint>> shapes = {
        {Corner(0, 0, 0), Corner(0, 0, 0), Corner(0, 0, 10)},
        {Corner(0, 0, 0), Corner(0, 0, 10), Corner(0, 0, 10), Corner(5, 0, 10)},
        {Corner(3, 0, 3), Corner(3, 0, 3)},
        {Corner(3, 0, 3)},
        {},
    };
    for (SplineType type : {SplineType::Bezier, SplineType::CatmullRom, SplineType::Linear}) {
        spline->SetType(type);
        for (size_t i = 0; i < shapes.size(); ++i) {
            spline->SetPoints(shapes[i], SplineSpace::Local);
            for (double p : {0.0, 0.001, 0.3, 0.5, 1.0}) {
                const SplineSample s = spline->Evaluate(p);
                EXPECT_TRUE(IsFinite(s.position) && IsFinite(s.forward) && IsFinite(s.right) && IsFinite(s.up))
                    << "shape " << i << " at " << p;
                // Forward must have unit length even where the shape offers no direction,
                // including the empty spline, so callers can build a frame from it without a check
                // of their own.
                EXPECT_NEAR(glm::length(s.forward), 1.f, 1e-3f) << "shape " << i << " at " << p;
                const SplineSample proj = spline->Project(Vector3(1, 2, 3));
                EXPECT_TRUE(IsFinite(proj.position) && std::isfinite(proj.percent)) << "shape " << i;
            }
            EXPECT_TRUE(std::isfinite(spline->Travel(0.2, 1.f))) << "shape " << i;
        }
    }
    // The loop above leaves the type at Linear, its last entry, and the checks from here on run
    // with that.
    spline->SetPoints({Corner(0, 0, 0), Corner(0, 0, 0), Corner(0, 0, 10)}, SplineSpace::Local);
    EXPECT_NEAR(spline->CalculateLength(), 10.f, 1e-3f);
    ExpectNear(spline->Evaluate(0.0).forward, Vec3::Forward, 1e-4f, "direction taken from the next segment");
    // The zero-length segment takes no share of the percent range, so 0.5 is half of the real 10
    // units and not the joint between the two segments.
    EXPECT_NEAR(spline->EvaluatePosition(0.5).z, 5.f, 1e-3f);
    spline->SetPoints({Corner(0, 0, 0), Corner(10, 0, 0), Corner(10, 0, 0)}, SplineSpace::Local);
    // There is no segment after the end to borrow from, so the direction has to come from the one
    // before it, which runs along +x.
    ExpectNear(spline->Evaluate(1.0).forward, Vec3::Right, 1e-4f, "a trailing zero-length segment keeps the direction");

    spline->SetPoints({Corner(3, 0, 3)}, SplineSpace::Local);
    ExpectNear(spline->EvaluatePosition(0.7), Vector3(3, 0, 3), 1e-5f, "a single point is the whole spline");
}

}  // namespace
